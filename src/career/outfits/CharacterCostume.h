#pragma once

#include <vector>

#include "core/define/Career.h"
#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"

namespace zarvo {

struct AccessoryItemData;
struct BodyItemData;
struct Costume;
struct CostumeData;
struct HairItemData;
struct Material;

// Gives the object's mesh that material. Without a material it stays as it is.
void PutOn(SceneObject& object, const Asset<Material>& material);

struct CostumeObjectHair {
  Handle<SceneObject> obj;
  Define::HAIR_TYPE hairType = Define::HAIR_TYPE::NONE;

  void Describe(Fields& fields);
};

// Headwear, shaped for one kind of hair.
struct CostumeObjectUpperHair : CostumeObjectHair {
  Define::UPPER_HAIR_TYPE upperHairType = Define::UPPER_HAIR_TYPE::NONE;

  void Describe(Fields& fields);
};

struct CostumeObjectAroundBody {
  Handle<SceneObject> obj;
  Define::AROUND_BODY aroundBody = Define::AROUND_BODY::NONE;

  void Describe(Fields& fields);
};

// The rig: the objects of one member's model that an outfit shows, hides and gives materials to.
class CharacterCostume {
 public:
  Handle<SceneObject> head, body, leg;
  std::vector<CostumeObjectHair> hairs;
  std::vector<CostumeObjectUpperHair> upperHairs;
  std::vector<CostumeObjectAroundBody> aroundBodys;
  Handle<SceneObject> glass;  // may be absent

  // A top, trousers or hair without an entry in `looks` leaves that part as it was.
  void Wear(const Costume& outfit, const CostumeData& looks) const;

  void Describe(Fields& fields);

 private:
  void WearTop(const BodyItemData& top) const;
  void WearHair(const HairItemData& hair) const;
  void WearHeadwear(const AccessoryItemData& headwear) const;
  void TakeOffAccessories() const;
  Define::HAIR_TYPE ShownHair() const;
};

// Holds the rig of the model on its object.
class CharCostumeUI final : public Component {
 public:
  CharacterCostume costumes;

  void Describe(Fields& fields) override;
};

}  // namespace zarvo
