/*
 * Fills a reward's icon and caption from a table indexed by reward type. Init sets both, while
 * SetCoins rewrites the caption alone, so a tile that counts coins needs Init with COINS first to
 * get its icon.
 */
#include "career/results/Reward.h"

#include "core/define/Enums.h"
#include "core/sprites/SpriteManager.h"
#include "core/text/Localization.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {
namespace {

struct Look {
  std::string_view icon, caption;
};

// By REWARD_TYPE.
constexpr Look kLooks[] = {
    {"ARCHIVE", "STR_ARCHIVE_UNLOCK"}, {"SONG", "STR_DIFFICULTY_UNLOCK"}, {"COINS", "STR_COINS"},
    {"VENUE", "STR_NEW_TOUR"},         {"COSTUME", "STR_NEW_TOUR"},       {"SPECIAL_MOVE", "STR_NEW_TOUR"},
};

}  // namespace

void Reward::Init(REWARD_TYPE rewardType, int coins) {
  // The table has six entries, 0 to 5. A new type needs its entry at the same position, or Init
  // will ignore it.
  if (Index(rewardType) >= std::size(kLooks)) return;
  const Look& look = kLooks[Index(rewardType)];
  imgIcon->sprite = SpriteManager::Instance().GetRewardSprite(look.icon);
  // The amount goes along with whichever caption is chosen; types other than COINS are normally
  // left at 0.
  textTitle->SetText(Localization::Instance().GetString(look.caption, coins));
}

void Reward::SetCoins(int coins) {
  textTitle->SetText(Localization::Instance().GetString(kLooks[Index(REWARD_TYPE::COINS)].caption, coins));
}

void Reward::PlayEffect() { particle->Play(); }

void Reward::Describe(Fields& fields) {
  fields.Required("imgIcon", imgIcon);
  fields.Required("textTitle", textTitle);
  fields.Required("particle", particle);
}

}  // namespace zarvo
