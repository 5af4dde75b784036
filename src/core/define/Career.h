#pragma once

#include <algorithm>
#include <string_view>

#include "core/define/Enums.h"

// What a career collects: discs, achievements, outfits and their pieces.
namespace zarvo::Define {

// The most that a counter of a career holds: coins, discs, scores, special moves and the other counts that
// add up over the years. Sums stop there, and a profile that holds more is cut to it when it is read.
// A flawless career earns 17,780 coins that come once (the 200 of a new profile, 13,730 for every disc of
// every chart and 3,850 for every achievement tier), and after that at most 436 coins a play for its score
// (327,625 points, the best of all charts, on hard). A billion is some 2.3 million flawless plays, ten years
// of songs without a pause; and twice a billion still fits an int, so a sum of two counters never wraps
// before it is cut.
inline constexpr int kCareerCeiling = 1'000'000'000;

// `have` changed by `change`, kept between 0 and the ceiling.
constexpr int CareerSum(long long have, long long change) {
  return static_cast<int>(std::clamp(have + change, 0LL, static_cast<long long>(kCareerCeiling)));
}

enum class DISC_TYPE { NONE, SILVER, GOLD, PLATINUM };
// Two songs, three difficulties, three tiers.
inline constexpr int TOTAL_DISC_ONE_VENUE = 18;

enum class ACHIEVEMENT_TYPE {
  UNLOCK_TOURS,
  COLLECT_OUTFITS,
  COLLECT_SPECIAL_MOVES,
  DISCOVER_ARCHIVE_MEMORIES,
  GAIN_SILVER_DISCS,
  GAIN_GOLD_DISCS,
  GAIN_PLATINUM_DISCS,
  PERFORM_SPECIAL_MOVES_ONE_SONG,
  PERFORM_SPECIAL_MOVES_TOTAL,
  REACH_PERFECT_COMBO,
  ACHIEVEMENT_TYPE_COUNT,
};
inline constexpr int ACHIEVEMENT_TIER_MAX = 3;

// DEFAULT is worn or chosen, PURCHASE for sale and UNLOCK owned.
enum class ITEM_STATUS { DEFAULT = 0, LOCK = 2, REWARD, PURCHASE, UNLOCK, USED };
enum class NEW_STATUS { NONE, NEW, DONE };

// A stored 1, which has no name, counts as owned too.
constexpr bool IsOwned(ITEM_STATUS status) {
  using enum ITEM_STATUS;
  return status == DEFAULT || status == UNLOCK || status == USED || ToInt(status) == 1;
}

enum class COSTUME_ITEM_TYPE { NONE = -1, HAIR, BODY, LEG, ACCESSORY, COUNT };
inline constexpr std::size_t kPieceCount = Index(COSTUME_ITEM_TYPE::COUNT);

enum class ITEM_PART { HEAD, BODY, LEG, HAIR, CROWN, SPECIAL_MOVE };
enum class HAIR_TYPE { NONE, CLASSIC, LONG, SHORT, SHORT_WO, SLIVER };
enum class UPPER_HAIR_TYPE { NONE, CAPE, CAPE_02, CROWN };
enum class ACCESSORY_TYPE { NONE, UPPER_HAIR, GLASS };
enum class AROUND_BODY { NONE, CAPE, SWAN, SLEEVE };
enum class TAV_COS_HEAD_ID { NONE, HEAD_01 };

// The words of the outfit sheets' cells.
namespace COSTUME_VALUE {
inline constexpr std::string_view TORSO = "torso";
inline constexpr std::string_view PANT = "pant";
inline constexpr std::string_view HAIR = "hair";
inline constexpr std::string_view ACCESSORY = "accessory";
inline constexpr std::string_view DEFAULT = "default";
inline constexpr std::string_view LOCK = "lock";
inline constexpr std::string_view UNLOCK = "unlock";
inline constexpr std::string_view PURCHASE = "purchase";
inline constexpr std::string_view REWARD = "reward";
inline constexpr std::string_view USED = "used";
}  // namespace COSTUME_VALUE

// These two look for their words inside the text, in any case. No word means PURCHASE or NONE.
ITEM_STATUS GetStatus(std::string_view text);
COSTUME_ITEM_TYPE GetCostumeItemType(std::string_view text);
// The whole text, in any case.
DISC_TYPE GetDiscTypeBy(std::string_view text);

}  // namespace zarvo::Define
