#pragma once

#include "core/define/Career.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Image;
class Text;
struct CostumeItem;
struct Item;
struct SpecialMoveItem;
struct Sprite;

// One button of the customization board.
class CustomizationItem final : public Component {
 public:
  // Its record in the catalogue is one of these two.
  CostumeItem* costumeItem = nullptr;
  SpecialMoveItem* smItem = nullptr;
  Item& Record() const;

  void SetTextID(std::string_view text);
  void SetSprite(Asset<Sprite> sprite);
  // Also writes the status into the record.
  void UpdateStatus(Define::ITEM_STATUS status);
  void SetSelect() { select->SetActive(true); }
  void SetUnSelect() { select->SetActive(false); }

  void Describe(Fields& fields) override;

 private:
  Handle<SceneObject> select, checkMark, lockStatus, objNote;
  Handle<Text> textID;
  Handle<Image> imgItem;
};

}  // namespace zarvo
