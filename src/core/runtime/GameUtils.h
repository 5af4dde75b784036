#pragma once

#include <string>
#include <string_view>

#include "core/runtime/BackKeyGuard.h"
#include "core/runtime/Singleton.h"
#include "core/runtime/Timer.h"

namespace zarvo {

class Text;

// What all screens share: the back key's guard, and small services for labels and fades.
class GameUtils final : public Singleton<GameUtils> {
 public:
  static constexpr float TITLE_SCALE_4_3 = 0.85f;

  void Update() override;

  bool IsActiveBackKey() const { return backKey_.IsActiveBackKey(); }

  // Counts the label from its number on by `value`. Throws std::invalid_argument when it shows no number.
  static Tween UpdateAddValue(Text& label, int value, float seconds);
  static void SetColorText(Text& label, float alpha);
  static void UpdateTextUnderlay(Text& label);
  static std::string ReplaceString(std::string_view text, std::string_view from, std::string_view to);

  // 4:3 or narrower.
  static bool IsScreenRatio4_3();
  // Gives the title that scale on such a screen, and its full size on a wider one.
  static void ScaleTitle(SceneObject& title, float scale = TITLE_SCALE_4_3);

  // These act on every image and text of the object and of its active descendants.
  static void SetInvisibleObject(SceneObject& object);
  static void FadeObj(SceneObject& object, float alpha, float seconds);
  static void FadeInObj(SceneObject& object, float seconds) { FadeObj(object, 1, seconds); }
  static void FadeOutObj(SceneObject& object, float seconds) { FadeObj(object, 0, seconds); }

  // Set by the "cannot go back" popup, and cleared when it has let this timer run out.
  bool isShowCannotBack = false;
  Timer timerControl;

 private:
  BackKeyGuard backKey_;
};

}  // namespace zarvo
