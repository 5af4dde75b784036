#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

class AchievementItem;
class Image;
class Text;

// The screen that lists the achievements, and on which their coins are claimed.
class ViewAchievements final : public Component {
 public:
  // The tiers reached, over all achievements.
  static int GetAchievementsCompleted();

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void UpdateTotalProgress();

  Handle<SceneObject> Container;
  Handle<AchievementItem> rowTemplate_;
  Handle<Text> TitleTxt, ProgressTxt;
  Handle<Image> totalFill_;

  std::vector<Handle<AchievementItem>> AchievementScripts;
  bool isFirst = true;
};

}  // namespace zarvo
