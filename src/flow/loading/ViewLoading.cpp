/*
 * Shows the loading screen and turns its spinner. OnEnable records LOADING as the view state and
 * then picks the picture, which depends on the screen before it. Update answers the back key with
 * a notice, since loading cannot be left.
 */
#include "flow/loading/ViewLoading.h"

#include "core/sprites/ItemSprites.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "platform/anim/Animator.h"
#include "platform/device/Input.h"
#include "platform/ui/graphics/Image.h"

namespace zarvo {

using Define::VIEW;

void ViewLoading::UpdateProgress(float percent) { fillProgressBar->amount = percent; }

void ViewLoading::UpdateImageLoading() {
  const Game& game = Game::Instance();
  const VIEW from = game.GetPreViewState();
  // The first start shows the splash and leaves the logo and the ornament as the template has
  // them.
  if (from == VIEW::INIT) {
    imgLoading->sprite = spritesLoading->GetSprite("SPLASH");
    return;
  }
  const bool showsVenue = from == VIEW::SETTING || from == VIEW::REHEARSAL || from == VIEW::SONG;
  const Asset<Sprite> venue = showsVenue ? spritesLoading->GetSprite(game.venueID) : nullptr;
  // A venue without a sprite falls back to "BLANK", and the ornament then fills the gap.
  imgLoading->sprite = venue ? venue : spritesLoading->GetSprite("BLANK");
  imgLogo->SetActive(false);
  blankOrnament->SetActive(!venue);
}

void ViewLoading::Describe(Fields& fields) {
  fields.Required("spritesLoading", spritesLoading);
  fields.Required("imgLoading", imgLoading);
  fields.Required("imgLogo", imgLogo);
  fields.Required("blankOrnament", blankOrnament);
  fields.Required("loadingProgressText", loadingProgressText);
  fields.Required("progressBar", progressBar);
  fields.Required("fillProgressBar", fillProgressBar);
  fields.Required("loadingAnim", loadingAnim);
  fields.Required("loadingUI", loadingUI);
}

void ViewLoading::OnEnable() {
  Game& game = Game::Instance();
  if (!game.m_IsInitData) return;
  game.SetViewState(VIEW::LOADING);
  loadingUI->SetActive(true);
  loadingAnim->Play("UI_LoadingAnim");
  UpdateImageLoading();
}

void ViewLoading::Update() {
  if (Input::KeyDown(Key::Escape)) AndroidToast::ShowCannotBack();
}

void ViewLoading::OnDisable() {
  // The handle may already be empty when the scene is being torn down.
  if (loadingUI) loadingUI->SetActive(false);
}

void LoadingCircle::Update() {
  time += Time::Delta();
  if (time < 1) {
    angle -= 0.25f;
  } else if (time < 2) {
    // Stops at -0.1, so the spinner never turns backwards: -0.7 becomes -0.2, and the next step
    // would give 0.3, so it becomes -0.1 and stays there.
    angle = angle + 0.5f < 0 ? angle + 0.5f : -0.1f;
  } else {
    angle = kRestingAngle;
    time = 0;
  }
  Object().SetLocalRotation(glm::normalize(FromEuler({0, 0, angle}) * Object().LocalRotation()));
}

}  // namespace zarvo
