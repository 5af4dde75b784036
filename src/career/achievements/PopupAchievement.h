#pragma once

#include <array>

#include "core/define/Career.h"
#include "platform/scene/Component.h"

namespace zarvo {

class ParticleSystem;
class Text;
struct AchievementItemInfo;

// The banner that announces a tier of an achievement. It takes no touches.
class PopupAchievement final : public Component {
 public:
  // The stars below the tier are there at once; its own follows.
  void SetItemData(const AchievementItemInfo& info, int tier);
  void PlayEffect();
  // Counted from when it has eased in.
  void HideAfter(float seconds);

  void Describe(Fields& fields) override;

 private:
  std::array<Handle<SceneObject>, Define::ACHIEVEMENT_TIER_MAX> starSolid;
  std::array<Handle<ParticleSystem>, Define::ACHIEVEMENT_TIER_MAX> starParticle;
  Handle<Text> unlockText;
  int starNumber = 0;
};

}  // namespace zarvo
