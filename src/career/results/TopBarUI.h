#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Animator;
class Text;

// The coins and discs at the top of a screen that counts them up and down.
class TopBarUI final : public Component {
 public:
  static constexpr float TIME_DURATION = 0.5f;

  // Shows the profile's numbers.
  void UpdateResources();
  void UpdateFakeResourcesEndGame(int oldDisc, int oldCoins);
  // These count on from the number shown, and leave the profile alone.
  void UpdateCoin(int coin, float duration = TIME_DURATION);
  void UpdateDisc(int disc);
  void PlayCoinLose();

  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  Handle<Text> textCoin, textDisc;
  Handle<Animator> animatorCoin, animatorDisc;
};

}  // namespace zarvo
