/*
 * Connects the tutorial manager to its scene data and runs it frame by frame. Describe ties names
 * in the data to the members that the other operations use. Update then moves the step on by timer
 * or by checkpoint, and LateUpdate brings the key hint and the backgrounds in line with it.
 */
#include "flow/tutorial/TutorialManager.h"

#include "platform/anim/Animator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void TutorialManager::Describe(Fields& fields) {
  fields.Required("indicator", indicator_);
  fields.Required("textIndicator", textIndicator);
  // The caps and hints are not marked as required, unlike the plate and its text; UpdateKeyHint
  // copes with both lists being empty.
  fields("keyCaps", keyCaps_);
  fields("keyHints", keyHints_);
  fields.Required("scenario", scenario);
  fields.Required("imgScenario", imgScenario);
  fields.Required("contentScenario", contentScenario);
  // Only the animator of a hand comes from data; its fade is made while running.
  fields.Required("handLeft", handLeft.animator);
  fields.Required("handRight", handRight.animator);
  fields.Required("handBG", handBG);
  fields.Required("lightBG", lightBG);
  fields.Required("touchGuard", touchGuard_);
  fields.Required("rockBar", rockBar);
  fields("onRockBarInit", onRockBarInit);
  fields("onRockBarFull", onRockBarFull);

  fields.Required("btnStudioSetting", btnStudioSetting);
  fields.Required("btnStudioAchievement", btnStudioAchievement);
  fields.Required("btnStudioHistory", btnStudioHistory);
  fields.Required("btnStudioRehearsal", btnStudioRehearsal);
  fields.Required("btnStudioShop", btnStudioShop);
  fields.Required("handStudioShop", handStudioShop);
  fields.Required("btnStudioPlay", btnStudioPlay);
  fields.Required("handStudioPlay", handStudioPlay);
  fields.Required("btnCostumeDoral", btnCostumeDoral);
  fields.Required("handCostumeDoral", handCostumeDoral);
  fields.Required("btnCostumeNext", btnCostumeNext);
  fields.Required("handCostumeNext", handCostumeNext);
  fields.Required("btnCostumePurchase", btnCostumePurchase);
  fields.Required("handCostumePurchase", handCostumePurchase);
  fields.Required("btnCostumeConfirm", btnCostumeConfirm);
  fields.Required("handCostumeConfirm", handCostumeConfirm);
  fields.Required("btnSongArrow", btnSongArrow);
  fields.Required("handSongArrow", handSongArrow);
  fields.Required("btnResultHome", btnResultHome);
  fields.Required("handResultHome", handResultHome);
}

void TutorialManager::Awake() {
  // A second manager does not register itself while there is an instance, so the first stays in
  // place.
  if (!Instance()) SceneSingleton::Awake();
}

void TutorialManager::Update() {
  // Both calls may enter a new step. The timer goes first, so the checkpoints are tested against
  // the step that it has just entered.
  UpdateTimer();
  UpdateCheckpoints();
}

void TutorialManager::LateUpdate() {
  UpdateKeyHint();
  UpdateBackgrounds();
}

void TutorialManager::KeyHint::Describe(Fields& fields) {
  fields.Required("step", step);
  fields.Required("keys", keys);
}

}  // namespace zarvo
