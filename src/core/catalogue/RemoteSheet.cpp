#include "core/catalogue/RemoteSheet.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/catalogue/Database.h"
#include "core/define/Career.h"
#include "core/define/Sheets.h"
#include "core/define/Storage.h"
#include "core/profile/VCrypto.h"
#include "core/runtime/ParseJson.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

// A sheet logs this many lines at most, so that a value of many bad rows cannot flood the log.
constexpr int kLoggedLines = 20;

// The lines that a sheet has logged, and those that it left out.
struct SheetLog {
  std::string_view sheet;
  int lines = 0;

  template <class... Args>
  void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (++lines <= kLoggedLines) Log::Warning(format, std::forward<Args>(args)...);
  }

  ~SheetLog() {
    if (lines > kLoggedLines)
      Log::Warning("{} more lines on the remote sheet \"{}\" are left out", lines - kLoggedLines, sheet);
  }
};

// A row of a remote sheet, which names itself in what it logs.
struct RemoteRow {
  SheetLog& log;
  std::size_t number;  // from 1, as the sheet holds it
  const SheetRow& cells;

  std::string Text(std::string_view column) const { return cells.Text(column); }

  void Warn(std::string_view column, std::string_view what) const {
    log.Warning("The remote sheet \"{}\", row {} (\"{}\"), column \"{}\": {}; the catalogue's value stays",
                log.sheet, number, Text("ID"), column, what);
  }

  // The cell's number, or nothing, which is logged, when the cell is absent, no number or out of range.
  std::optional<int> Number(std::string_view column, int least, int most) const {
    const std::optional<int> number = cells.IntIn(column, least, most);
    if (!number) {
      Warn(column, cells.cells.contains(column)
                       ? fmt::format("the cell is no number from {} to {}", least, most)
                       : std::string("the cell is absent"));
    }
    return number;
  }
};

// `apply` gives false for a row that it refuses whole.
void Patch(std::string_view envelope, std::string_view sheet, bool (*apply)(const RemoteRow&)) {
  const std::vector<SheetRow> rows = ReadRemoteSheet(envelope, sheet);
  SheetLog log{sheet};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!apply({log, i + 1, rows[i]}))
      log.Warning("The row \"{}\" of the remote sheet \"{}\" is skipped", rows[i].Text("ID"), sheet);
  }
}

// A price or a reward is a count of coins that a career can hold.
std::optional<int> Coins(const RemoteRow& row, std::string_view column) {
  return row.Number(column, 0, Define::kCareerCeiling);
}

template <class T>
void SetPrice(std::vector<T>& items, const RemoteRow& row, std::string_view column) {
  const std::string id = row.Text("ID");
  if (std::ranges::none_of(items, [&id](const Item& item) { return item.ID == id; })) return;
  const std::optional<int> price = Coins(row, column);
  for (Item& item : items) {
    if (item.ID == id && price) item.price = *price;
  }
}

bool PatchOutfit(const RemoteRow& row) {
  using namespace Define::COSTUME_ELEMENT_NAME;
  const Define::COSTUME_CHAR member = Define::GetCostumeCharName(row.Text(OWNER));
  if (member == Define::COSTUME_CHAR::NONE) return false;
  SetPrice(Database::GetCostumeChar(member).costumes, row, PRICE);
  return true;
}

bool PatchMove(const RemoteRow& row) {
  using namespace Define::SPECIALMOVE_ELEMENT_NAME;
  const Define::COSTUME_CHAR member = Define::GetCostumeCharName(row.Text(USER));
  if (member == Define::COSTUME_CHAR::NONE) return false;
  SetPrice(Database::GetSpecialMoveChar(member).specialMoveItems, row, PRICE);
  return true;
}

bool PatchVenue(const RemoteRow& row) {
  using namespace Define::CONCERTVENUE_ELEMENT_NAME;
  const auto isPatched = [&row](const ConcertVenues& venue) { return venue.ID == row.Text(ID); };
  std::vector<ConcertVenues>& venues = Database::GetConcertVenues();
  if (std::ranges::none_of(venues, isPatched)) return true;

  // The venue map counts from year to year, so a year is a whole number of four digits at most.
  std::optional<int> year = ParseWholeNumber(row.Text(YEAR));
  if (!year || *year < 1 || *year > 9999) {
    row.Warn(YEAR, row.cells.cells.contains(YEAR) ? "the cell holds no year" : "the cell is absent");
    year.reset();
  }
  // No more discs than the catalogue's charts can give at all.
  const int allDiscs = 3 * static_cast<int>(Database::GetSongDifficulty().size());
  const std::optional<int> discs = row.Number(DISC_REQUIREMENT, 0, allDiscs);
  for (ConcertVenues& venue : venues) {
    if (!isPatched(venue)) continue;
    if (year) venue.year = std::to_string(*year);
    if (discs) venue.discRequirement = *discs;
  }
  return true;
}

bool PatchDifficulty(const RemoteRow& row) {
  using namespace Define::SONGDIFFICULTY_ELEMENT_NAME;
  SongDifficulty* difficulty = Database::GetSongDifficultyByID(row.Text(ID));
  if (!difficulty) return false;

  const auto score = [&row](std::string_view column, int stays) {
    return row.Number(column, 1, Define::kCareerCeiling).value_or(stays);
  };
  const int silver = score(SS, difficulty->scoreToGainSilver);
  const int gold = score(SG, difficulty->scoreToGainGold);
  const int platinum = score(SP, difficulty->scoreToGainPlatinum);
  if (ThresholdsAscend(silver, gold, platinum)) {
    difficulty->scoreToGainSilver = silver;
    difficulty->scoreToGainGold = gold;
    difficulty->scoreToGainPlatinum = platinum;
  } else {
    row.Warn("SS, SG and SP", "the scores do not rise from silver to platinum");
  }
  for (const auto& [column, reward] : {std::pair{RS, &SongDifficulty::coinsRewardOnSilver},
                                       std::pair{RG, &SongDifficulty::coinsRewardOnGold},
                                       std::pair{RP, &SongDifficulty::coinsRewardOnPlatinum}}) {
    if (const std::optional<int> coins = Coins(row, column)) difficulty->*reward = *coins;
  }
  return true;
}

}  // namespace

std::vector<SheetRow> ReadRemoteSheet(std::string_view envelope, std::string_view sheetName) {
  if (envelope.empty()) return {};
  try {
    std::vector<Sheet> sheets = ParseSheets(VCrypto::Decrypt(envelope, Define::ENCRYPT_KEY_VERSION));
    if (Sheet* sheet = FindBy(sheets, &Sheet::name, sheetName)) return std::move(sheet->rows);
  } catch (const FormatError& error) {
    Log::Error("The remote sheet \"{}\" cannot be read: {}", sheetName, error.what());
  }
  return {};
}

namespace Database {

void OverrideDataCostume(std::string_view envelope) {
  Patch(envelope, Define::COSTUME_CONFIG_SHEET, PatchOutfit);
}

void OverrideDataSpecialMove(std::string_view envelope) {
  Patch(envelope, Define::SPECIALMOVE_SHEET, PatchMove);
}

void OverrideDataConcertVenue(std::string_view envelope) {
  Patch(envelope, Define::CONCERTVENUE_SHEET, PatchVenue);
}

void OverrideDataSongDifficulty(std::string_view envelope, std::string_view sheet) {
  Patch(envelope, sheet, PatchDifficulty);
}

}  // namespace Database
}  // namespace zarvo
