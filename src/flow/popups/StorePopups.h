#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

// The contents of the popups that lead to the game's store page or to its support.
namespace zarvo {

class Button;

// Asks for one to five stars, and stops the game meanwhile.
class PopupRating final : public Component {
 public:
  void SelectStar(int count);
  // Four or five stars lead to the store, fewer to PopupFeedback.
  void OnClickRate();
  void OnClickLater();
  void Hide();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<Handle<Button>> listBtnStar;
  Handle<Button> btnRate;
  Asset<Sprite> sprStarOn;
  Asset<Sprite> sprStarOff;
  int numStar = 0;
};

// Offers a player who gave few stars a word with the support, and lets the game go on.
class PopupFeedback final : public Component {
 public:
  void OnClickFeedback();
  void OnClickLater();
  void Hide();

  void Expose(Actions& actions) override;
  void Update() override;
};

// Says that this version is too old to play. It never closes.
class PopupUpdate final : public Component {
 public:
  void OnUpdate();

  void Expose(Actions& actions) override { actions("OnUpdate", &PopupUpdate::OnUpdate); }
  void Update() override;
};

}  // namespace zarvo
