#pragma once

#include <array>
#include <vector>

#include "career/wardrobe/Framing.h"
#include "core/define/Band.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Animator;
class Camera;
class CharCostumeUI;
class SpecialMoveControl;
struct Costume;
struct Sprite;

// The small lit set on which the outfit screens show one member, and the camera that photographs it.
// It is loaded when a screen first asks for it, and is active only while one shows it.
class FittingRoom final : public Component {
 public:
  static FittingRoom& Instance();

  void Open();
  void Close();
  // What the camera sees, on a clear ground. A screen of another size makes it a new one.
  Asset<Sprite> Picture();

  // Hides the other three.
  void ShowMember(Define::COSTUME_CHAR member);
  void Dress(const Costume& outfit) const;
  Animator& Model() const { return *charAnim.at(Index(member_)); }
  // Carries the models, and is what a framing moves and a finger turns.
  SceneObject& Turntable() const { return *turntable_; }
  void Frame(const Framing& framing) const;
  void TurnHome() const { turntable_->SetLocalRotation(rootCharRotation); }

  // Of an outfit, a piece or a move; empty for none.
  std::string_view NameOf(std::string_view id) const;

  SpecialMoveControl& Moves() const { return *specialMoveControl; }
  // What the moves need, such as the drum kit. Either way the bassist's seat is hidden.
  void SetActiveSpecialMoveItems(bool active) const;
  void ShowSeat(bool shown) const;

  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  std::array<Handle<CharCostumeUI>, Define::kMemberCount> charCostumeUIs;
  std::array<Handle<Animator>, Define::kMemberCount> charAnim;
  Handle<Camera> cameraShop;
  Handle<SpecialMoveControl> specialMoveControl;
  std::vector<Handle<SceneObject>> specialMoveCharacterItems;
  Handle<SceneObject> seat_;
  Handle<SceneObject> turntable_;
  StringMap<std::string> names_;

  float cameraSizeDefault = -1;
  Vec3 rootCharPos;
  Quat rootCharRotation;
  Define::COSTUME_CHAR member_ = Define::COSTUME_CHAR::TAVO;
};

}  // namespace zarvo
