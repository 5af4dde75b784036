/*
 * Checks the text of the game's catalogue against the rules that its sheets must keep, and returns
 * each breach as a line number and a message. The text is parsed into sheets and read into a
 * catalogue; the cells and the row counts are checked first, and any fault there ends the check.
 * Only then come the rules on venues, songs, charts, wardrobes, facts, achievements and prices,
 * which find related rows by their index. All of them report through one method that records a
 * fault and carries on, so one run can list many.
 */
#include "catalogue/CatalogueRules.h"

#include <set>

#include <fmt/core.h>

#include "core/catalogue/ReadCatalogue.h"
#include "core/define/Sheets.h"
#include "core/define/Tours.h"
#include "core/profile/Profiles.h"
#include "core/runtime/ParseJson.h"
#include "platform/base/Names.h"

namespace zarvo {
namespace {

using namespace Define;

constexpr std::size_t kSongCount = SONG_NAME.size();
// Song i owns the facts 2i and 2i + 1.
constexpr std::size_t kFactCount = 2 * kSongCount;
constexpr std::size_t kPiecesInAll = 94;
constexpr ByMember<std::size_t> kOutfitCounts = {20, 10, 10, 11};
constexpr ByMember<std::size_t> kMoveCounts = {8, 4, 4, 4};
// Gold on easy and medium of a venue's two songs.
constexpr int kDiscsToGoOn = 2 * 2 * ToInt(DISC_TYPE::GOLD);

// The columns of a sheet that must hold numbers. A sheet not named here has none, so its cells are
// not tested for that.
std::vector<std::string_view> NumberColumns(std::string_view sheet) {
  using namespace SONGDIFFICULTY_ELEMENT_NAME;
  if (sheet == CONCERTVENUE_SHEET) return {CONCERTVENUE_ELEMENT_NAME::DISC_REQUIREMENT};
  if (sheet == COSTUME_SHEET) return {COSTUME_ELEMENT_NAME::PRICE};
  if (sheet == SPECIALMOVE_SHEET) return {SPECIALMOVE_ELEMENT_NAME::PRICE};
  if (sheet == SONGDIFFICULTY_SHEET) return {SS, SG, SP, RS, RG, RP};
  return {};
}

// Good for one run, since the ids seen and the faults found pile up in its members. It keeps only
// a view of the text, which must outlive it.
class Checker {
 public:
  explicit Checker(std::string_view json) : json_(json) {}

  std::vector<std::string> Run() {
    const std::vector<Sheet> sheets = ParseSheets(json_);
    for (const std::string& warning : ReadCatalogue(sheets, catalogue_)) faults_.push_back("1: " + warning);
    for (const Sheet& sheet : sheets) CheckCells(sheet);
    CheckCounts();
    // The other rules go by position.
    if (!faults_.empty()) return faults_;

    // From here on the row counts are known to be right, which keeps the indexes below within
    // their lists. A new rule that indexes rows belongs after this point.
    for (std::size_t i = 0; i < kVenueIds.size(); ++i) CheckVenue(i);
    for (std::size_t i = 0; i < kSongCount; ++i) CheckSong(i);
    for (std::size_t i = 0; i < catalogue_.songDifficulty.size(); ++i) CheckDifficulty(i);
    for (std::size_t member = 0; member < kMemberCount; ++member) CheckWardrobe(member);
    for (std::size_t i = 0; i < kFactCount; ++i) CheckFact(i);
    CheckAchievements();
    CheckPrices();
    return faults_;
  }

 private:
  // A fault is placed at the first line that has the row's id, or the sheet's name.
  void Expect(bool holds, std::string_view subject, std::string_view rule) {
    // Nothing is thrown, so the caller goes on after a fault, and the arguments are worked out
    // even when the rule holds. They must be valid in both cases.
    if (holds) return;
    std::size_t at = json_.find(fmt::format("\"ID\": \"{}\"", subject));
    if (at == json_.npos) at = json_.find(fmt::format("\"{}\":", subject));
    const auto line = at == json_.npos ? 1 : std::ranges::count(json_.substr(0, at), '\n') + 1;
    faults_.push_back(fmt::format("{}: {} {}", line, subject, rule));
  }

  void CheckCells(const Sheet& sheet) {
    for (const SheetRow& row : sheet.rows) {
      const std::string id = row.Text("ID");
      Expect(!id.empty(), sheet.name, "has a row without an id");
      // Telemetry names items by their ids in capitals.
      Expect(ids_.insert(ToUpper(id)).second, id, "is the id of two rows");
      // The game reads these as numbers, and takes a word in them for 0.
      for (const std::string_view column : NumberColumns(sheet.name)) {
        constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
        // A column that the row lacks passes; only a cell that is there must be a number that fits
        // an int.
        Expect(!row.cells.contains(column) || row.IntIn(column, kLeast, kMost), id,
               fmt::format("needs a number as its {}", column));
      }
      for (const std::string_view column :
           {CONCERTVENUE_ELEMENT_NAME::UNLOCKED, ARCHIVE_ELEMENT_NAME::VIDEO}) {
        const std::string cell = row.Text(column);
        Expect(!row.cells.contains(column) || cell == "true" || cell == "false", id,
               "has a switch that is not true or false");
      }
    }
  }

  void CheckCounts() {
    const auto count = [this](std::string_view sheet, std::size_t rows, std::size_t wanted,
                              std::string_view whose = "") {
      Expect(rows == wanted, sheet, fmt::format("has {} rows{} and needs {}", rows, whose, wanted));
    };
    count(CONCERTVENUE_SHEET, catalogue_.concertVenues.size(), kVenueIds.size());
    count(SONGSINVENUE_SHEET, catalogue_.songsInVenues.size(), kSongCount);
    // Three charts for each song, and the tutorial's row in front of them.
    count(SONGDIFFICULTY_SHEET, catalogue_.songDifficulty.size(), 1 + 3 * kSongCount);
    count(COSTUME_ITEM_SHEET, catalogue_.AllPieces().size(), kPiecesInAll);
    count(ARCHIVE_SHEET, catalogue_.listArchive.size(), kVenueIds.size());
    count(ARCHIVE_INFO_SHEET, catalogue_.listArchiveInfo.size(), kSongCount);
    count(ARCHIVE_FACT_SHEET, catalogue_.listArchiveFact.size(), kFactCount);
    count(ACHIEVEMENT_SHEET, catalogue_.listAchievement.size(),
          Index(ACHIEVEMENT_TYPE::ACHIEVEMENT_TYPE_COUNT));
    // Counted member by member, because a right total could hide one member's surplus behind
    // another's gap. It also ensures that no member's list is empty, on which the wardrobe rules
    // rely.
    for (std::size_t member = 0; member < kMemberCount; ++member) {
      const std::string whose = fmt::format(" of {}", EnumName(static_cast<COSTUME_CHAR>(member)));
      count(COSTUME_SHEET, Outfits(member).size(), kOutfitCounts[member], whose);
      count(SPECIALMOVE_SHEET, Moves(member).size(), kMoveCounts[member], whose);
    }
  }

  void CheckVenue(std::size_t i) {
    const ConcertVenues& venue = catalogue_.concertVenues[i];
    Expect(venue.ID == kVenueIds[i], venue.ID, "is out of order");
    Expect(!venue.unlocked, venue.ID, "must start locked");
    Expect(ParseWholeNumber(venue.year).has_value(), venue.ID, "needs a whole number as its year");
    // Together with the next rule this fixes the first venue at exactly 0 discs: more than -1, and
    // at most 0 times the discs of a venue.
    Expect(venue.discRequirement > (i > 0 ? catalogue_.concertVenues[i - 1].discRequirement : -1), venue.ID,
           "must need more discs than the venue before it");
    Expect(venue.discRequirement <= kDiscsToGoOn * static_cast<int>(i), venue.ID,
           "needs more discs than gold on easy and medium gives");

    const Archive& page = catalogue_.listArchive[i];
    // Venue i has the songs 2i and 2i + 1, so venue 4 must list the sections at 8 and 9.
    Expect(page.VENUE_ID == venue.ID && page.ARI_ID_01 == catalogue_.listArchiveInfo[2 * i].ID &&
               page.ARI_ID_02 == catalogue_.listArchiveInfo[2 * i + 1].ID,
           page.ID, "must have its venue and that venue's two sections");
  }

  void CheckSong(std::size_t i) {
    const SongsInVenues& song = catalogue_.songsInVenues[i];
    Expect(song.songName == fmt::format("STR_{}", SONG_NAME[i]), song.ID, "is not named after its code");
    Expect(song.concertVenuesID == kVenueIds[i / 2], song.ID, "is not at its venue");
    Expect(song.mainVocal != CHARACTERS::UNKNOW, song.ID, "has no singer");
    Expect(ParseWholeNumber(song.year).has_value(), song.ID, "needs a whole number as its year");
    for (std::size_t stem = 0; stem < song.audios.size(); ++stem) {
      // A song may do without any stem but the vocal one.
      if (song.audios[stem] == NULL_VALUE && stem != Index(AUDIOS_INDEX::VOCAL)) continue;
      const auto inName = [&](std::string_view code) { return Contains(song.audios[stem], code); };
      // The name must hold this song's code and no other from the list, so a code that is part of
      // another song's code would fail here too.
      Expect(inName(SONG_NAME[i]) && std::ranges::count_if(SONG_NAME, inName) == 1, song.ID,
             "has a stem whose name lacks its code or has another's");
    }
    // The order counts as well as the colours, since the whole list is compared.
    Expect(song.colors == std::vector{COLORS::CYAN, COLORS::RED, COLORS::GREEN, COLORS::YELLOW}, song.ID,
           "has a stem of another member's colour");

    const ArchiveInfo& section = catalogue_.listArchiveInfo[i];
    Expect(section.SONG_ID == song.ID && section.ARF_ID_01 == catalogue_.listArchiveFact[2 * i].ID &&
               section.ARF_ID_02 == catalogue_.listArchiveFact[2 * i + 1].ID,
           section.ID, "must have its song and that song's two facts");
  }

  void CheckDifficulty(std::size_t i) {
    constexpr std::size_t kTutorialSong = 8;
    const SongDifficulty& row = catalogue_.songDifficulty[i];
    // Row 0 is the tutorial, an easy chart of song 8. After it the rows go in threes: row 57 gives
    // (57 - 1) / 3 = 18 and 56 % 3 = 2, the third mode of song 18.
    const std::size_t song = i == 0 ? kTutorialSong : (i - 1) / 3;
    const GAME_MODE mode = i == 0 ? GAME_MODE::EASY : static_cast<GAME_MODE>((i - 1) % 3);
    Expect(row.ID == fmt::format("SD{:03}", i) && row.songID == catalogue_.songsInVenues[song].ID &&
               row.difficult == mode,
           row.ID, "is out of order");
    Expect(Contains(row.levelDesign, SONG_NAME[song]), row.ID, "has another song's chart");
    Expect(Contains(ToLower(row.levelDesign), TutorialName) == (i == 0), row.ID,
           "breaks the rule that the first row alone has a tutorial's chart");
    Expect(ThresholdsAscend(row.scoreToGainSilver, row.scoreToGainGold, row.scoreToGainPlatinum), row.ID,
           "needs scores with 0 < silver < gold < platinum");
    Expect(std::min({row.coinsRewardOnSilver, row.coinsRewardOnGold, row.coinsRewardOnPlatinum}) >= 0, row.ID,
           "has a negative reward");
    if (mode != GAME_MODE::HARD) return Expect(row.unlocked, row.ID, "must start unlocked");
    // Finds nothing when the id is unknown, which counts as a fault for a locked row. The row it
    // names must itself start unlocked: a chain through a second locked row is refused.
    const SongDifficulty* from = FindById(catalogue_.songDifficulty, row.requirementFrom);
    Expect(row.unlocked || (from && from->unlocked), row.ID, "can never be unlocked");
  }

  void CheckItem(const Item& item) {
    Expect(item.status != ITEM_STATUS::LOCK && item.status != ITEM_STATUS::REWARD, item.ID,
           "has a status that nothing grants");
    Expect(item.price >= 0, item.ID, "has a negative price");
  }

  template <class T>
  void CheckShop(const std::vector<T>& items) {
    for (const Item& item : items) {
      CheckItem(item);
      // This holds for default items too, which must also name a venue that exists.
      Expect(FindById(catalogue_.concertVenues, item.venueRequirement), item.ID, "requires no venue's id");
    }
    // Reads the first item even when the rule holds, so the list must not be empty.
    Expect(std::ranges::count(items, ITEM_STATUS::DEFAULT, &Item::status) == 1, items[0].ID,
           "belongs to a member who has not exactly one default");
  }

  void CheckWardrobe(std::size_t member) {
    const std::vector<Costume>& outfits = Outfits(member);
    CheckShop(outfits);
    CheckShop(Moves(member));
    for (const Item& move : Moves(member)) {
      Expect(GetSpecialMoveIdIndexBy(move.ID) != SPECIALMOVE_ID_INDEX::NONE, move.ID,
             "is no special move of the game");
      const bool atPiano = Contains(ToLower(move.nameItem), PianoAnimName);
      // Works both ways: TS11 must have the word in its name, and no other move may.
      Expect(atPiano == (move.ID == "TS11"), move.ID,
             "breaks the rule that TS11 alone has \"piano\" in its name");
      Expect(!atPiano || move.status != ITEM_STATUS::DEFAULT, move.ID,
             "needs the piano, so it cannot be the default");
    }

    for (std::size_t type = 0; type < kPieceCount; ++type) {
      const auto& pieces =
          catalogue_.costumeItemStore.costumeItemChars[member].costumeItemsTypes[type].costumeItems;
      for (const Costume& outfit : outfits) {
        const std::string& id = outfit.costumeItemIDs[type];
        // The accessory is the one slot that an outfit may leave empty.
        Expect(FindById(pieces, id) || (id.empty() && type == Index(COSTUME_ITEM_TYPE::ACCESSORY)), outfit.ID,
               "lists a piece that its member does not have in that slot");
      }
      for (const Item& piece : pieces) {
        CheckItem(piece);
        // Outfits may share a piece, and the first in the sheet's order decides. If a default
        // outfit lists it before one for sale, the piece must be a default as well. A piece that
        // no outfit lists is a fault.
        const auto first =
            std::ranges::find(outfits, piece.ID, [type](const Costume& c) { return c.costumeItemIDs[type]; });
        Expect(first != outfits.end() && first->status == piece.status, piece.ID,
               "must have the status of the first outfit that lists it");
      }
    }

    // The tutorial's rules below concern this member's first two outfits alone.
    if (member != Index(COSTUME_CHAR::DORAL)) return;
    Expect(outfits[0].status == ITEM_STATUS::DEFAULT, outfits[0].ID, "must be the default, for the tutorial");
    Expect(outfits[1].status == ITEM_STATUS::PURCHASE && outfits[1].venueRequirement == kVenueIds[0] &&
               outfits[1].price <= Profiles().Coin,
           outfits[1].ID, "must be for sale at the first venue for a new player's coins, for the tutorial");
  }

  void CheckFact(std::size_t i) {
    const ArchiveFact& fact = catalogue_.listArchiveFact[i];
    // Facts are numbered from 1, unlike the charts: index 6 must be ARF007, the first fact of song
    // 3.
    Expect(fact.ID == fmt::format("ARF{:03}", i + 1), fact.ID, "is out of order");
    Expect(fact.DIFFICULTY_REQUIRED != GAME_MODE::NONE && fact.DISC_REQUIRED != DISC_TYPE::NONE, fact.ID,
           "needs a difficulty and a disc");
  }

  void CheckAchievements() {
    // By type: what a new profile has, and the most there is. How well a song can be played is up to the
    // charts.
    constexpr int kOpen = std::numeric_limits<int>::max();
    constexpr int kMembers = kMemberCount;
    constexpr int kCharts = 3 * kSongCount;
    const std::pair<int, int> ranges[] = {
        {0, kVenueIds.size()},
        {kMembers, catalogue_.AllOutfits().size()},
        {kMembers, catalogue_.AllMoves().size()},
        {0, kFactCount},
        {0, kCharts},
        {0, kCharts},
        {0, kCharts},
        {0, kOpen},
        {0, kOpen},
        {0, kOpen},
    };
    // The sheet must be in the order of the types, as the index picks the range.
    for (std::size_t i = 0; i < std::size(ranges); ++i) {
      const AchievementItemInfo& achievement = catalogue_.listAchievement[i];
      const auto [first, second, third] = achievement.Requements;
      const std::string id = fmt::format("AC{:02}", ToInt(achievement.mType) + 1);
      Expect(Index(achievement.mType) == i, id, "is out of order");
      // The lower bound is excluded and the upper one allowed: with 0 to kCharts the first tier is
      // at least 1, and the third may ask for all the charts.
      Expect(ranges[i].first < first && first < second && second < third && third <= ranges[i].second, id,
             "needs ascending tiers that can be reached and that a new profile lacks");
    }
  }

  // The coins for score and for achievements come on top.
  void CheckPrices() {
    long long coins = Profiles().Coin;
    for (const SongDifficulty& row : catalogue_.songDifficulty) {
      // Starting from 0LL makes the sum 64 bits wide, so three large rewards cannot overflow an
      // int. The tutorial's rewards are left out, so the prices must be covered without them.
      if (row.ID != kTutorialDifficultyId)
        coins += 0LL + row.coinsRewardOnSilver + row.coinsRewardOnGold + row.coinsRewardOnPlatinum;
    }
    for (const Item* outfit : catalogue_.AllOutfits()) coins -= outfit->price;
    for (const Item* move : catalogue_.AllMoves()) coins -= move->price;
    // The amount in the message is the shortfall: with 500 coins left over at -500, it says 500.
    // When the coins suffice, the text is built and dropped.
    Expect(coins >= 0, COSTUME_SHEET,
           fmt::format("and the moves cost {} coins more than all the discs pay", -coins));
  }

  const std::vector<Costume>& Outfits(std::size_t member) const {
    return catalogue_.costumeStore.costumeChars[member].costumes;
  }
  const std::vector<SpecialMoveItem>& Moves(std::size_t member) const {
    return catalogue_.specialMoveStore.specialMoveChars[member].specialMoveItems;
  }

  std::string_view json_;
  Catalogue catalogue_;
  std::set<std::string> ids_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> CheckCatalogue(std::string_view json) try {
  return Checker(json).Run();
} catch (const FormatError& error) {
  return {fmt::format("1: {}", error.what())};
}

}  // namespace zarvo
