#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Canvas;
class Text;

// The points of a hit, floating up its lane. It is a label of the UI that follows a point of the
// play field, and is inactive when it has faded.
class ScoreFigure final : public Component {
 public:
  void Float(Vec3 from, int points);

  void Describe(Fields& fields) override;
  void LateUpdate() override;

 private:
  Handle<Canvas> canvas_;
  Handle<Text> label_;
  float height_ = 0;  // above the board
  Vec3 start_;
  double startTime_ = 0;
};

// The streak under the "perfect" popup.
class PerfectText final : public Component {
 public:
  void SetComboText(int combo) const;

  void Describe(Fields& fields) override;

 private:
  Handle<Text> comboText;
};

}  // namespace zarvo
