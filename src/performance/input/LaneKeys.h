#pragma once

#include "platform/device/Key.h"
#include "platform/scene/Component.h"

namespace zarvo {

class SpriteRenderer;

// Lets the keyboard play: each lane's key is a finger on its ring, and four more keys flick. The keys
// are shown on the board while the keyboard is in use, and all through the tutorial's first concert.
class LaneKeys final : public Component {
 public:
  // A sideways swipe on one half, clear of the lanes so that it taps none.
  struct Flick {
    Key key = Key::None;
    Vec2 from, to;  // fractions of the screen

    void Describe(Fields& fields);
  };

  std::vector<Flick> flicks;

  // The board shows its keys now.
  static bool AreShown();

  void Describe(Fields& fields) override;
  void OnEnable() override { Bind(); }
  void LateUpdate() override;
  void OnDisable() override;
  void OnScreenResized() override;

 private:
  struct Cap {
    Handle<SpriteRenderer> sprite;
    int lane = 0;  // it is as faint as this lane's ring

    void Describe(Fields& fields);
  };

  void Bind() const;

  std::vector<Cap> caps_;
};

}  // namespace zarvo
