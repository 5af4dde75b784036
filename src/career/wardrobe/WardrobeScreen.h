#pragma once

#include <array>
#include <vector>

#include "core/define/Band.h"
#include "core/runtime/Timer.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Button;
class CharRotator;
class FittingRoom;
class Graphic;
class Image;
class ParticleSystem;
class Text;
class TopBarUI;
struct Costume;
struct Item;

// What the outfit screen and the customization screen have in common: a member in the fitting room who
// fidgets now and then, the offer, and the panel that asks before it is bought.
class WardrobeScreen : public Component {
 public:
  // Puts it on the model, and on nothing else.
  void UpdateCostume(const Costume& outfit) const;

  // The offer is the buy button, the venue that must be unlocked first, or nothing.
  void SetBuy(int price, bool enoughCoins);
  void SetLockByVenue(std::string_view textKey);
  void SetNone();

  void Describe(Fields& fields) override;
  void OnEnable() final;
  void Update() final;
  void OnDisable() override;
  void OnScreenResized() override;

 protected:
  // The fitting room is open. The enabling at the screen graph's start does not count.
  virtual void OnShown() = 0;
  virtual void CheckBackKey() = 0;

  FittingRoom& Room() const { return *room_; }
  bool IsShown() const { return room_ != nullptr; }
  void ShowMember(Define::COSTUME_CHAR member);
  // For the price on the offer.
  void ShowPurchasePanel(const Item& item);
  void HidePurchasePanel();
  bool IsPurchasePanelOpen() const { return uiBandPurchase->IsActiveSelf(); }

  Define::COSTUME_CHAR charIndex = Define::COSTUME_CHAR::TAVO;

  Handle<SceneObject> mainRenderTexture;  // the model view, for which the panel has one of its own
  Handle<CharRotator> charRotator;
  Handle<Text> textName_;  // of what is looked at
  Handle<Text> textNameVenue;
  Handle<TopBarUI> topbarUI;
  Handle<ParticleSystem> vfxCharacterPurchase;

 private:
  void ShowPicture();
  void RestartIdleTimer();

  std::vector<Handle<Image>> pictures_;
  // These take the member's colour, and his name.
  std::vector<Handle<Graphic>> tinted_;
  std::array<Color, Define::kMemberCount> memberColors_;
  std::vector<Handle<Text>> textsMember_;

  Handle<Button> btnBuy;
  Handle<Text> textPrice;
  Handle<SceneObject> objLockVenue;
  Handle<SceneObject> uiBandPurchase;
  Handle<Text> textPriceBP, textNameBP_;

  Handle<FittingRoom> room_;  // while it is shown
  Timer animTime;
  std::size_t curIdleIndex = 0;
  bool isFirst_ = true;
};

}  // namespace zarvo
