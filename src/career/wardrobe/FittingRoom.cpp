/*
 * Keeps one persistent set with a model for each member, and lends its camera picture, models and
 * move player to the outfit screens. ShowMember chooses the member that Dress and Model then act
 * on, so it has to come before them. Awake records the home camera size, position and rotation, to
 * which Frame and TurnHome return.
 */
#include "career/wardrobe/FittingRoom.h"

#include "career/outfits/CostumeManager.h"
#include "career/wardrobe/SpecialMoveControl.h"
#include "core/catalogue/Records.h"
#include "platform/anim/Animator.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Templates.h"

namespace zarvo {
namespace {

constexpr std::string_view kTemplate = "Wardrobe/FittingRoom";
constexpr int kLargestPicture = 1440;

}  // namespace

FittingRoom& FittingRoom::Instance() {
  Handle<FittingRoom>& room = InstanceSlot<FittingRoom>();
  if (room) return *room;
  // Built on first use and kept in the slot; the template is released as soon as the copy exists.
  room = Instantiate(LoadTemplate(kTemplate)).Get<FittingRoom>();
  ReleaseTemplate(kTemplate);
  room->Object().Persist();
  return *room;
}

void FittingRoom::Open() { Object().SetActive(true); }

void FittingRoom::Close() {
  // Stop comes before the idle trigger because it enables the animator that a preview had switched
  // off.
  specialMoveControl->Stop();
  SetActiveSpecialMoveItems(false);
  for (Animator* model : charAnim) model->SetTrigger("TriggerIdle");
  Object().SetActive(false);
}

Asset<Sprite> FittingRoom::Picture() {
  // The picture is square and as high as the screen, up to the limit: a height of 1080 gives 1080,
  // one of 2000 gives 1440. The target is made anew only when that side changes.
  const int side = std::min(Screen::Height(), kLargestPicture);
  if (!cameraShop->target || cameraShop->target->Height() != side)
    cameraShop->target = std::make_shared<RenderTexture>(side, side);
  return Sprite::Of(cameraShop->target);
}

void FittingRoom::ShowMember(Define::COSTUME_CHAR member) {
  member_ = member;
  for (std::size_t i = 0; i < charCostumeUIs.size(); ++i)
    charCostumeUIs[i]->Object().SetActive(i == Index(member));
}

void FittingRoom::Dress(const Costume& outfit) const {
  const CharacterCostume& rig = charCostumeUIs.at(Index(member_))->costumes;
  // A rig that is given glasses keeps its headwear, which here would be that of another outfit.
  CostumeManager::Instance().UpdateCostume(member_, rig, Costume());
  CostumeManager::Instance().UpdateCostume(member_, rig, outfit);
}

void FittingRoom::Frame(const Framing& framing) const {
  // A part that the framing leaves out goes back to its home value, so nothing lingers from the
  // outfit shown before.
  cameraShop->orthographicSize = framing.cameraSize.value_or(cameraSizeDefault);
  turntable_->SetLocalPosition(framing.position.value_or(rootCharPos));
}

std::string_view FittingRoom::NameOf(std::string_view id) const {
  const auto found = names_.find(id);
  return found != names_.end() ? std::string_view(found->second) : "";
}

void FittingRoom::SetActiveSpecialMoveItems(bool active) const {
  for (SceneObject* item : specialMoveCharacterItems) item->SetActive(active);
  ShowSeat(false);
}

void FittingRoom::ShowSeat(bool shown) const { seat_->SetActive(shown); }

void FittingRoom::Describe(Fields& fields) {
  fields.Required("charCostumeUIs", charCostumeUIs);
  fields.Required("charAnim", charAnim);
  fields.Required("cameraShop", cameraShop);
  fields.Required("specialMoveControl", specialMoveControl);
  fields.Required("specialMoveCharacterItems", specialMoveCharacterItems);
  fields.Required("seat", seat_);
  fields.Required("turntable", turntable_);
  fields.Required("names", names_);
}

void FittingRoom::Awake() {
  // Read before any framing moves them; later these values could already be those of an outfit.
  cameraSizeDefault = cameraShop->orthographicSize;
  rootCharPos = turntable_->LocalPosition();
  rootCharRotation = turntable_->LocalRotation();
  CostumeManager::Instance().shopCharCostumeUIs.assign(charCostumeUIs.begin(), charCostumeUIs.end());
}

}  // namespace zarvo
