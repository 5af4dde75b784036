/*
 * Dresses a member's model by showing, hiding and recolouring objects that are already part of it.
 * Wear looks up each piece of an outfit by its id and hands the entry to the step for that part.
 * Hair shapes, headwear and the parts around the body are chosen by matching types, while body and
 * legs just change material. The methods keep no record of what is worn: the active flags of the
 * objects are the state, and headwear reads the hair from them.
 */
#include "career/outfits/CharacterCostume.h"

#include "career/outfits/CostumeData.h"
#include "core/catalogue/Records.h"
#include "platform/render/MeshRenderer.h"

namespace zarvo {
namespace {

using Define::ACCESSORY_TYPE;
using Define::HAIR_TYPE;

// Accepts null because a rig may lack the object, as with glass. Without a material the object
// still appears, in the one it had.
void Show(SceneObject* object, const Asset<Material>& material) {
  if (!object) return;
  object->SetActive(true);
  PutOn(*object, material);
}

void Hide(SceneObject* object) {
  if (object) object->SetActive(false);
}

// The two short cuts differ only below the hat line.
bool Fits(HAIR_TYPE shapedFor, HAIR_TYPE worn) {
  // This works one way: headwear shaped for SHORT also goes on SHORT_WO, but headwear shaped for
  // SHORT_WO does not go on SHORT.
  return shapedFor == worn || (shapedFor == HAIR_TYPE::SHORT && worn == HAIR_TYPE::SHORT_WO);
}

}  // namespace

void PutOn(SceneObject& object, const Asset<Material>& material) {
  if (MeshRenderer* renderer = object.Get<MeshRenderer>(); renderer && material)
    renderer->material = material;
}

void CharacterCostume::Wear(const Costume& outfit, const CostumeData& looks) const {
  if (const BodyItemData* top = looks.GetBodyItemData(outfit.GetBodyID())) WearTop(*top);
  if (const CostumeItemData* trousers = looks.GetLegItemData(outfit.GetLegID()))
    PutOn(*leg, trousers->material());
  // Has to come before the accessory, because WearHeadwear picks the hat shape by the hair shown
  // on the model at that moment.
  if (const HairItemData* hair = looks.GetHairItemData(outfit.GetHairID())) WearHair(*hair);

  const AccessoryItemData* accessory = looks.GetAccessoryItem(outfit.GetAccessoryID());
  // Covers both an outfit without an accessory and an id that has no entry in the looks.
  if (!accessory) {
    TakeOffAccessories();
  } else if (accessory->accessoryType == ACCESSORY_TYPE::GLASS) {
    // Glasses are the whole accessory, so the previous outfit's headwear comes off with them.
    for (const CostumeObjectUpperHair& hat : upperHairs) Hide(hat.obj);
    Show(glass, accessory->material());
  } else if (accessory->accessoryType == ACCESSORY_TYPE::UPPER_HAIR) {
    WearHeadwear(*accessory);
  }
}

void CharacterCostume::WearTop(const BodyItemData& top) const {
  PutOn(*body, top.material());
  for (const CostumeObjectAroundBody& part : aroundBodys) {
    // The position in the top's list also picks the material: a part listed second takes
    // aroundBodyMaterial(1). Parts that the top does not list are hidden, which clears those of
    // the previous top.
    const auto listed = std::ranges::find(top.aroundBody, part.aroundBody);
    if (listed == top.aroundBody.end()) {
      Hide(part.obj);
    } else {
      Show(part.obj, top.aroundBodyMaterial(listed - top.aroundBody.begin()));
    }
  }
}

// Shows the shapes of the wanted type and hides the rest. If the rig has none of that type, all
// are hidden and ShownHair returns NONE.
void CharacterCostume::WearHair(const HairItemData& hair) const {
  for (const CostumeObjectHair& shape : hairs)
    shape.hairType == hair.hairType ? Show(shape.obj, hair.material()) : Hide(shape.obj);
}

void CharacterCostume::WearHeadwear(const AccessoryItemData& headwear) const {
  const HAIR_TYPE hair = ShownHair();
  for (const CostumeObjectUpperHair& hat : upperHairs) {
    // The rig has hats of one type in several hair shapes, so both the type and the fit must
    // match.
    const bool worn = hat.upperHairType == headwear.upperHairType && Fits(hat.hairType, hair);
    worn ? Show(hat.obj, headwear.material()) : Hide(hat.obj);
  }
  if (headwear.other.empty()) Hide(glass);
  for (std::size_t part = 0; part < headwear.other.size(); ++part) {
    // Headwear can bring glasses as an extra, with their material at the same position in its own
    // list.
    if (headwear.other[part] == ACCESSORY_TYPE::GLASS) Show(glass, headwear.otherMaterial(part));
  }
}

void CharacterCostume::TakeOffAccessories() const {
  for (const CostumeObjectUpperHair& hat : upperHairs) Hide(hat.obj);
  Hide(glass);
}

// Takes the first hair object that is switched on, so the answer follows what WearHair last did,
// including when an outfit's hair had no entry and the earlier hair stayed.
HAIR_TYPE CharacterCostume::ShownHair() const {
  const auto shown = std::ranges::find_if(hairs, [](const auto& shape) { return shape.obj->IsActiveSelf(); });
  return shown != hairs.end() ? shown->hairType : HAIR_TYPE::NONE;
}

void CostumeObjectHair::Describe(Fields& fields) {
  fields.Required("obj", obj);
  fields.Required("hairType", hairType);
}

void CostumeObjectUpperHair::Describe(Fields& fields) {
  // Adds the inherited object and hair type, which headwear needs for its fit.
  CostumeObjectHair::Describe(fields);
  fields.Required("upperHairType", upperHairType);
}

void CostumeObjectAroundBody::Describe(Fields& fields) {
  fields.Required("obj", obj);
  fields.Required("aroundBody", aroundBody);
}

void CharacterCostume::Describe(Fields& fields) {
  fields.Required("head", head);
  fields.Required("body", body);
  fields.Required("leg", leg);
  fields("hairs", hairs);
  fields("upperHairs", upperHairs);
  fields("aroundBodys", aroundBodys);
  // Not required, since Show and Hide accept a null object.
  fields("glass", glass);
}

void CharCostumeUI::Describe(Fields& fields) { fields.Required("costumes", costumes); }

}  // namespace zarvo
