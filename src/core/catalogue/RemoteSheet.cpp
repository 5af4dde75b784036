#include "core/catalogue/RemoteSheet.h"

#include "core/catalogue/Database.h"
#include "core/define/Sheets.h"
#include "core/define/Storage.h"
#include "core/profile/VCrypto.h"
#include "core/runtime/ParseJson.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

// `apply` gives false for a row that it refuses.
void Patch(std::string_view envelope, std::string_view sheet, bool (*apply)(const SheetRow&)) {
  for (const SheetRow& row : ReadRemoteSheet(envelope, sheet)) {
    if (!apply(row))
      Log::Warning("The row \"{}\" of the remote sheet \"{}\" is skipped", row.Text("ID"), sheet);
  }
}

template <class T>
bool SetPrice(std::vector<T>& items, std::string_view id, int price) {
  if (price < 0) return false;
  for (Item& item : items) {
    if (item.ID == id) item.price = price;
  }
  return true;
}

bool PatchOutfit(const SheetRow& row) {
  using namespace Define::COSTUME_ELEMENT_NAME;
  const Define::COSTUME_CHAR member = Define::GetCostumeCharName(row.Text(OWNER));
  return member != Define::COSTUME_CHAR::NONE &&
         SetPrice(Database::GetCostumeChar(member).costumes, row.Text(ID), row.Int(PRICE));
}

bool PatchMove(const SheetRow& row) {
  using namespace Define::SPECIALMOVE_ELEMENT_NAME;
  const Define::COSTUME_CHAR member = Define::GetCostumeCharName(row.Text(USER));
  return member != Define::COSTUME_CHAR::NONE &&
         SetPrice(Database::GetSpecialMoveChar(member).specialMoveItems, row.Text(ID), row.Int(PRICE));
}

bool PatchVenue(const SheetRow& row) {
  using namespace Define::CONCERTVENUE_ELEMENT_NAME;
  // The venue map counts from year to year.
  const std::optional<int> year = ParseWholeNumber(row.Text(YEAR));
  if (!year) return false;
  for (ConcertVenues& venue : Database::GetConcertVenues()) {
    if (venue.ID != row.Text(ID)) continue;
    venue.year = std::to_string(*year);
    venue.discRequirement = row.Int(DISC_REQUIREMENT);
  }
  return true;
}

bool PatchDifficulty(const SheetRow& row) {
  using namespace Define::SONGDIFFICULTY_ELEMENT_NAME;
  SongDifficulty* difficulty = Database::GetSongDifficultyByID(row.Text(ID));
  if (!difficulty || !ThresholdsAscend(row.Int(SS), row.Int(SG), row.Int(SP))) return false;
  if (std::min({row.Int(RS), row.Int(RG), row.Int(RP)}) < 0) return false;
  difficulty->scoreToGainSilver = row.Int(SS);
  difficulty->scoreToGainGold = row.Int(SG);
  difficulty->scoreToGainPlatinum = row.Int(SP);
  difficulty->coinsRewardOnSilver = row.Int(RS);
  difficulty->coinsRewardOnGold = row.Int(RG);
  difficulty->coinsRewardOnPlatinum = row.Int(RP);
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
