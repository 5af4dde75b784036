#pragma once

#include "career/wardrobe/WardrobeScreen.h"
#include "core/define/Career.h"

namespace zarvo {

// The outfit screen: pages through a member's full outfits, to edit the one worn, to wear or to buy.
class ViewCostume final : public WardrobeScreen {
 public:
  void OnLeft();
  void OnRight();
  void OnSelectChar(Define::COSTUME_CHAR member);
  void OnEdit();
  // Wears the outfit shown, which is owned.
  void OnConfirm();
  // Opens the purchase panel, whose buttons are the two below.
  void OnBuy();
  void OnPurchase();
  void HideBandPurchase();
  void OnBack();

  void PlayEquipCostumeAnim();
  void PlayChangeCostumeAnim();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnDisable() override;

 private:
  // By the hair that they show: classic, long and short.
  using HeadIcons = std::array<Handle<SceneObject>, 3>;
  using ByMemberButton = std::array<Handle<SceneObject>, Define::kMemberCount>;

  void OnShown() override;
  void CheckBackKey() override;

  void SelectMember(Define::COSTUME_CHAR member);
  void ShowOutfit(int index);
  void ShowCard(int count);
  void UpdateButtonStatus();
  void UpdateCharPos();
  void UpdateCharPosPurchase();
  void UpdateHeadIcon();
  static bool IsHeadNote(Define::COSTUME_CHAR member);
  void ChangeIntoShownOutfit();

  ByMemberButton listImageCharSelected, listHeadNote;
  Handle<SceneObject> objNote;
  HeadIcons listHeadIconTavo, listHeadIconUlvo, listHeadIconDoral;
  Handle<SceneObject> btnLeft, btnRight, btnConfirm, btnEdit;
  Handle<Text> textCity_, textNumber_;
  std::array<Handle<Image>, Define::kPieceCount> pieceIcons_;  // each hidden with its parent
  Handle<ParticleSystem> vfxCharacterConfirm;

  // Positions in the member's outfits: of the one shown, and of the one worn.
  int currentCosIndex = 0;
  int rootCosIndex = 0;
  Costume* curCostume = nullptr;  // the one shown
  Tween pop_;
};

}  // namespace zarvo
