/*
 * Fades the lane meshes and the rings by writing their alpha once a frame, and switches the rock
 * meter on and off around that. FadeIn and FadeOut stop the running routines before they start
 * their own, so two fades do not write the same alphas in turn. The busy flag is raised by
 * InitializeNotes and by both fades, and is lowered when a fade gets through its last frame. Awake
 * has to come first, since it collects the meshes that the fades write to.
 */
#include "performance/lanes/BoardGameManager.h"

#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/judging/ActivatorsManager.h"
#include "performance/lanes/DynamicLinesManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace zarvo {

void BoardGameManager::InitializeNotes() {
  isFadeInFadeOut = true;
  notesOriginalPosition.clear();
  // Kept in the order of `notes`, because BeatManager::ChangeLane looks a position up by lane
  // number.
  for (const SceneObject* note : notes) notesOriginalPosition.push_back(note->Position());
  SetBooadTransparent();
}

void BoardGameManager::SetBooadTransparent() {
  SetLaneAlpha(0);
  for (Activator* ring : ActivatorsManager::Instance().activators3D) ring->SetAlpha(0);
  ShowRockMeter(false);
}

void BoardGameManager::FadeIn() {
  StopAllRoutines();
  StartRoutine(FadingIn());
}

void BoardGameManager::FadeOut() {
  DynamicLinesManager::Instance().DeactiveHighlightLane();
  StopAllRoutines();
  StartRoutine(FadingOut());
}

Routine BoardGameManager::FadingIn() {
  isFadeInFadeOut = true;
  if (rockMeter) rockMeter->Play("None");
  SetBooadTransparent();
  co_await Seconds(Define::WAIT_FOR_SECOND);

  // Twice the pace of FadingOut: a deltaAlpha of 0.01 takes 50 frames here and 100 there. The
  // count is rounded up and alpha capped, so a step of 0.3 gives 0.3, 0.6, 0.9 and then exactly 1.
  const float step = 2 * deltaAlpha;
  for (int frame = 1; frame <= std::ceil(1 / step); ++frame) {
    const float alpha = std::min(static_cast<float>(frame) * step, 1.0f);
    SetLaneAlpha(alpha);
    for (Activator* ring : ActivatorsManager::Instance().activators3D) {
      // The ring of a lane out of view stops at its own hideTransparent while the others go on to
      // 1.
      const float full =
          GameManager::Instance().IsActiveLine(ring->activatorIndex) ? 1 : ring->hideTransparent;
      ring->SetAlpha(std::min(alpha, full));
    }
    co_await NextFrame();
  }

  // Lowered before the tutorial check, so the fade also counts as over when the meter stays
  // hidden.
  isFadeInFadeOut = false;
  if (TutorialManager::Tutorial() < Define::TUTORIAL::INGAME_FREE) co_return;
  ShowRockMeter(true);
  if (rockMeter) rockMeter->Play("Rock_Meter_Idle");
}

Routine BoardGameManager::FadingOut() {
  isFadeInFadeOut = true;
  if (specialMoveLoop_) specialMoveLoop_->Stop();
  ShowRockMeter(false);

  for (int frame = 1; frame <= std::ceil(1 / deltaAlpha); ++frame) {
    const float alpha = std::max(1 - static_cast<float>(frame) * deltaAlpha, 0.0f);
    SetLaneAlpha(alpha);
    // Each ring sinks from its own alpha and never rises above the lanes: one that starts at 0.3
    // is gone after some 30 frames of 0.01, not 100.
    for (Activator* ring : ActivatorsManager::Instance().activators3D)
      ring->SetAlpha(std::clamp(ring->Alpha() - deltaAlpha, 0.0f, alpha));
    co_await NextFrame();
  }
  isFadeInFadeOut = false;
}

void BoardGameManager::SetLaneAlpha(float alpha) const {
  for (MeshRenderer* mesh : laneMeshes_) mesh->color.a = alpha;
}

void BoardGameManager::ShowRockMeter(bool shown) const {
  if (rockMeter) rockMeter->Object().SetActive(shown);
}

void BoardGameManager::Describe(Fields& fields) {
  fields("rockMeter", rockMeter);
  fields("specialMoveLoop", specialMoveLoop_);
  fields("notes", notes);
  fields("deltaAlpha", deltaAlpha);
}

void BoardGameManager::Awake() {
  InstanceSlot<BoardGameManager>() = this;
  Object().ForEach<Lane>(
      [this](const Lane& lane) { laneMeshes_.emplace_back(lane.Object().Get<MeshRenderer>()); });
  ShowRockMeter(false);
}

}  // namespace zarvo
