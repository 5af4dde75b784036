/*
 * Turns the touches of each frame into flags and judges one lane's notes by their screen distance
 * to the ring. Update refreshes the input, the lane's list and centerPos first, because the scans
 * after it read all three. Collecting comes next, then the arrival of held chain points, then
 * misses, so a note can still be taken before it is counted as missed. Loops that remove a note
 * stop or start over, since the list has changed under them.
 */
#include "performance/judging/Activator.h"

#include "core/define/Switches.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/input/GameInput.h"
#include "performance/judging/JudgingRules.h"
#include "performance/lanes/DynamicLinesManager.h"
#include "performance/notes/Note.h"
#include "performance/sound/SFXManager.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"

namespace zarvo {
namespace {

using Define::INPUT_STATUS;
using Define::TRIGGER;

INPUT_STATUS ReadInput(const GameInput& input) {
  using enum INPUT_STATUS;
  INPUT_STATUS status = NONE;
  const auto add = [&status](bool happens, INPUT_STATUS bit) {
    if (happens) status |= bit;
  };
  add(input.IsTap(), PRESSED);
  add(input.IsHolding(), HOLDING);
  add(input.IsSwipeUp(), SWIPE_UP);
  add(input.IsSwipeDown(), SWIPE_DOWN);

  // Two hands may swipe the same way at once, one on each half, and each half hears its own.
  add(input.IsSwipeLeftOnRightSide(), SWIPE_LEFT_ON_RIGHT_SIDE);
  add(input.IsSwipeLeftOnLeftSide(), SWIPE_LEFT_ON_LEFT_SIDE);
  add(input.IsSwipeRightOnRightSide(), SWIPE_RIGHT_ON_RIGHT_SIDE);
  add(input.IsSwipeRightOnLeftSide(), SWIPE_RIGHT_ON_LEFT_SIDE);
  add(input.IsSwipeUpOnRightSide(), SWIPE_UP_ON_RIGHT_SIDE);
  add(input.IsSwipeUpOnLeftSide(), SWIPE_UP_ON_LEFT_SIDE);
  add(input.IsSwipeDownOnRightSide(), SWIPE_DOWN_ON_RIGHT_SIDE);
  add(input.IsSwipeDownOnLeftSide(), SWIPE_DOWN_ON_LEFT_SIDE);
  return status;
}

}  // namespace

void Activator::Update() {
  if (!gameManager->IsBeingPlayed()) return;
  // The former status is kept so that CheckIntoCollision can notice the frame in which the touch
  // ended.
  lastInputStatus = std::exchange(inputStatus, ReadInput(*gameInput));
  ShowTouch();

  notesInLine = gameManager->GetNoteInLine(activatorIndex);
  if (!notesInLine || notesInLine->empty()) return;
  StartStemsInTime(*notesInLine->front());

  // One note a touch: the lane then rests until the finger leaves it.
  if (inputStatus == INPUT_STATUS::NONE) collectOneNote = false;
  if (collectOneNote) return;

  centerPos = GetCenterPos();
  CheckIntoCollision();
  CompleteChains();
  CheckEndCollision();
}

void Activator::ShowTouch() const {
  if (gameManager->IsCheckEndGame() || gameManager->IsBoardGameFadeOut()) return;
  if (HasAny(inputStatus, INPUT_STATUS::PRESSED)) PlayTapAnimation();
  DynamicLinesManager::Instance().UpdateHighlightLane(activatorIndex,
                                                      gameInput->GetCurrentTouch() != Vec3(0));
}

void Activator::StartStemsInTime(const Note& first) const {
  if (gameManager->WasAudioPlayed() || !first.isFirstNote) return;
  if (gameManager->GetDuration() >= first.startTime + first.GetPositionInTime() + Time::Delta()) return;
  Log::Info("1. Play song ");
  gameManager->PlayAudio(0);
}

bool Activator::CheckIntoCollision() {
  if (IsAutoCollect()) return AutoCollect();
  if (TutorialManager::IsKeepGoingState()) {
    for (Note* note : *notesInLine) GiveHint(*note, Sight(*note));
  }

  if (inputStatus == INPUT_STATUS::NONE && lastInputStatus != INPUT_STATUS::NONE) ReleaseHeldPoints();
  // Counts up to the delay and stops there. Missing or catching a chain puts it back to 0, and
  // CatchAgain waits until it is full.
  if (timeControlPressDragNote < TIME_DELAY_PRESS_DRAG_NOTE) timeControlPressDragNote += Time::Delta();
  return inputStatus != INPUT_STATUS::NONE && !collectOneNote && CollectTouched();
}

bool Activator::GiveHint(Note& note, const Sighting& seen) {
  // isCounter records that the hint was given, so a note that stays near the ring does not give it
  // again.
  if (note.isCounter || seen.distance >= Define::DISTANCE_HAND_TUTORIAL * seen.touching) return false;
  note.isCounter = true;
  const Note* previous = note.FollowsHead() ? note.Previous() : nullptr;
  const bool comesFromTheRight = previous && previous->dragRequire == Define::DRAG_DIRECTION::DRAG_LEFT;
  TutorialManager::Instance()->UpdateHand(comesFromTheRight ? *previous : note);
  return true;
}

bool Activator::AutoCollect() {
  for (Note* note : *notesInLine) {
    const Sighting seen = Sight(*note);
    if (GiveHint(*note, seen)) HapticNote(*note);
    // Autoplay waits for the innermost zone, measured on the bare touching distance and not on the
    // wider late window.
    if (GradeFor(seen.distance, seen.touching) != TRIGGER::PERFECT) continue;

    Grade(*note, TRIGGER::PERFECT);
    if (note->isDragHeadNote) note->IsInAutoCollect = note->wasDragHeadNotePressed = true;
    if (!UpdateNote(*note)) continue;
    Collect(*note);
    // Collect can take the note out of the list that this loop walks, so the scan ends here.
    return true;
  }
  return false;
}

bool Activator::CollectTouched() {
  for (Note* note : *notesInLine) {
    const Sighting seen = Sight(*note);
    const float window = WindowFor(*note, seen);
    if (seen.distance < window) {
      // A hold makes Touch return false, so collectOneNote stays clear and the hold is served
      // again on the next frame.
      if (Touch(*note, GradeFor(seen.distance, window))) return collectOneNote = true;
    } else if (note->Depth() > Object().Position().z) {
      // With a window of 100 pixels, a fresh tap at 150 is bad and one at 200 is ignored. Either
      // way the scan stops, as the notes behind this one are taken to be further off.
      const bool isFreshTap = HasAny(inputStatus, INPUT_STATUS::PRESSED);
      if (isFreshTap && seen.distance < kBadTapWindows * window && !note->FollowsHead()) BadTap();
      break;
    } else {
      CatchAgain(*note);
    }
  }
  return false;
}

void Activator::ReleaseHeldPoints() {
  for (Note* note : *notesInLine) {
    const bool isHeld = note->isInCollisionAndHolding || note->IsHolding();
    if (note->IsDragNote && !note->isDragTailNote && isHeld) ReleaseNote(*note);
  }
}

// Looks at the lane's first two notes: the second only while the first is still there.
void Activator::CompleteChains() {
  std::size_t index = 0;
  for (int look = 0; look < 2 && index < notesInLine->size(); ++look) {
    Note& point = *(*notesInLine)[index];
    const std::size_t countBefore = notesInLine->size();
    const bool hasArrived = HasArrivedHeld(point);
    if (hasArrived && point.isDragTailNote) {
      // The effect reads the point, so it plays before the family is destroyed.
      PlayNormalTapVFX(point, trigger);
      point.ResetAndDestroyAllFamily(/*success=*/true);
    } else if (hasArrived) {
      point.ResetAndDestroyPrevious(/*success=*/true);
    }
    // A changed size means that points were removed, so the next look goes back to the new front.
    // With nothing removed it moves on from index 0 to 1.
    index = notesInLine->size() == countBefore ? index + 1 : 0;
  }
}

bool Activator::HasArrivedHeld(Note& point) const {
  if (!point.FollowsHead()) return false;
  const Note* previous = point.Previous();
  // A point also counts as held through its predecessor, so it can arrive without having been
  // touched itself.
  if (!point.isInCollisionAndHolding && !(previous && previous->isInCollisionAndHolding)) return false;
  const Sighting seen = Sight(point);
  return seen.distance <= Define::NEAR_ACTIVATOR_CENTER() || IsBelowRing(seen);
}

void Activator::CheckEndCollision() {
  for (Note* note : *notesInLine) {
    const Sighting seen = Sight(*note);
    // Relies on the list running from near to far: the first note still ahead of the ring ends the
    // scan.
    if (seen.position.z > centerPos.z) return;
    if (seen.distance <= seen.touching * EASY_DISTANCE_2) continue;

    // Outside the special move state ProcessMissingNote clears isAvailable, so the miss is not
    // counted again while the note drifts off the screen.
    if (note->isAvailable) {
      SFXManager::Instance()->AddMistakes();
      ProcessMissingNote(*note);
    }
    if (seen.position.y >= 0) continue;

    // It has left the screen. The first point of a chain stays, as it carries the bar to the next.
    if (!note->IsDragNote) {
      gameManager->RemoveFromLane(*note);
      return note->MyKill();
    }
    if (note->isDragTailNote) return note->ResetAndDestroyAllFamily(/*success=*/false);
    if (note->Previous()) return note->ResetAndDestroyPrevious(/*success=*/false);
  }
}

Activator::Sighting Activator::Sight(Note& note) const {
  const Vec3 position = note.GetCenterPos();
  return {position, glm::distance(position, centerPos), radius + note.GetRadius()};
}

// With the default factors and rims that meet at 100 pixels, the window is 100 before the ring,
// and 150 below it or for a point that follows a head.
float Activator::WindowFor(const Note& note, const Sighting& seen) const {
  return seen.touching * (IsBelowRing(seen) || note.FollowsHead() ? EASY_DISTANCE_2 : EASY_DISTANCE);
}

Vec3 Activator::GetCenterPos() const {
  return gameManager->gameCamera->WorldToScreenPoint(Object().Position());
}

// A radius of 80 pixels puts the near threshold at 40. Both are screen distances, so a resize has
// to measure them again.
void Activator::MeasureRadius() {
  radius =
      glm::distance(GetCenterPos(), gameManager->gameCamera->WorldToScreenPoint(borderPoint->Position()));
  Define::NEAR_ACTIVATOR_CENTER() = radius / 2;
}

// HasInput asks this too, so its input checks all pass during autoplay.
bool Activator::IsAutoCollect() { return TutorialManager::IsAutoCollect() || Define::ENABLE_AUTOPLAY(); }

void Activator::ResetJudging() {
  inputStatus = lastInputStatus = INPUT_STATUS::NONE;
  collectOneNote = false;
  timeControlPressDragNote = TIME_DELAY_PRESS_DRAG_NOTE;
  ForgetChain();
}

void Activator::Describe(Fields& fields) {
  fields.Required("borderPoint", borderPoint);
  fields("EASY_DISTANCE", EASY_DISTANCE);
  fields("EASY_DISTANCE_2", EASY_DISTANCE_2);
  fields("TIME_DELAY_PRESS_DRAG_NOTE", TIME_DELAY_PRESS_DRAG_NOTE);
  DescribeEffects(fields);
}

void Activator::Awake() {
  gameInput = Object().Get<GameInput>();
  gameManager = &GameManager::Instance();
}

void Activator::Start() { MeasureRadius(); }

}  // namespace zarvo
