// The two hands that show the gestures on the lanes.

#include "flow/tutorial/HandRules.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/notes/Note.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace zarvo {
namespace {

using Define::NOTE_TYPE;

// Half speed makes a clip last twice its length, and the moments in the scheduled demonstrations
// below are spaced for that.
constexpr float kSlowMotion = 0.5f;
// At this speed the finger lands with the note that called it.
constexpr float kInTime = 2;
constexpr float kFadeSeconds = 1;

// The gesture with which a note begins.
std::string_view OpeningGesture(const Note& note) {
  // Types without a gesture give an empty name, which the Play that takes a speed ignores, so the
  // hand simply goes on with what it was doing.
  switch (note.type()) {
    case NOTE_TYPE::SHORT:
      return HandRules::Tap(note.indexCSV);
    case NOTE_TYPE::LONG:
    case NOTE_TYPE::DRAG:
      return HandRules::HoldStart(note.indexCSV);
    case NOTE_TYPE::SWIPE:
      return HandRules::Swipe(note.indexCSV, note.SwipeRequire());
    case NOTE_TYPE::MIGHTY_SWIPE:
      return HandRules::MightySwipe(note.indexCSV, note.SwipeRequire());
    default:
      return {};
  }
}

}  // namespace

// The three delays count from the same call and not from one another: the hand appears at 3 s,
// taps at 3.25 s and taps again at 5 s.
void TutorialManager::UpdateHandMotionTap() {
  After(3, [this] { handLeft.Play("FadeIn_Mid"); });
  PlayHandLater(3.25f, handLeft, "Tap", kSlowMotion);
  PlayHandLater(5, handLeft, "Tap", kSlowMotion);
}

// The release gives no speed, so it runs at the half speed that "Hold" has left on the animator.
void TutorialManager::UpdateHandMotionTapHold() {
  After(0.5f, [this] { handRight.Play("FadeIn_Mid"); });
  PlayHandLater(0.75f, handRight, "Hold", kSlowMotion);
  After(2, [this] { handRight.Play("Hold_End_Mid"); });
}

void TutorialManager::UpdateHandMotionMegaSwipe() {
  HandLeftFadeInLeft();
  HandRightFadeInRight();
  PlayHandLater(0.25f, handLeft, "Megaswipe_Right", kSlowMotion);
  PlayHandLater(0.25f, handRight, "Megaswipe_Left", kSlowMotion);
}

void TutorialManager::UpdateHandMotionSwipe() {
  After(3, [this] { handRight.Play("FadeIn_Mid"); });
  PlayHandLater(3.15f, handRight, "Swipe_MidToLeft", kSlowMotion);
  PlayHandLater(4.75f, handRight, "Swipe_MidToLeft", kSlowMotion);
}

// The later parts use Continue, so a hand that has begun to fade out in the meantime is not
// brought back in the middle of a drag.
void TutorialManager::UpdateHandMotionDrag() {
  HandLeftFadeInRight();
  PlayHandLater(0.1f, handLeft, "Hold_Start_Right", kSlowMotion);
  After(0.8f, [this] { handLeft.Continue("Hold_Drag_RightToMid"); });
  After(1.5f, [this] { handLeft.Continue("Hold_End_Mid"); });
}

void TutorialManager::HandLeftFadeInLeft() { handLeft.Play("FadeIn_Left"); }
void TutorialManager::HandLeftFadeInRight() { handLeft.Play("FadeIn_Right"); }
void TutorialManager::HandRightFadeInRight() { handRight.Play("FadeIn_Right"); }

// Follows the notes only during the demonstrated steps and the player's own turns at them. Short
// notes and swipes play one whole gesture. Holds and drags are put together from the notes of the
// chain: the head starts the hold, a drag note moves the hand and the tail lets go.
void TutorialManager::UpdateHand(const Note& note) {
  if (!IsAutoCollect() && !IsKeepGoingState()) return;
  DemonstrationHand& hand = HandOf(note);
  const bool isDrag = note.type() == NOTE_TYPE::DRAG;
  if (!isDrag && note.type() != NOTE_TYPE::LONG) return hand.Play(OpeningGesture(note), kInTime);

  if (note.isDragTailNote) return hand.Continue(HandRules::HoldEnd(note.indexCSV));
  // A drag whose head was already pressed does not open again, since that would restart the hold;
  // a long note's head opens in either case.
  if (note.isDragHeadNote && !(isDrag && note.wasDragHeadNotePressed))
    hand.Play(OpeningGesture(note), kInTime);
  // For a head that has just been opened this comes right after Play, which has enabled the
  // animator and set the speed; Continue relies on the first and keeps the second.
  if (isDrag) hand.Continue(HandRules::Drag(note.indexCSV, note.dragRequire));
}

void TutorialManager::UpdateHandTemp(const Note& note) {
  HandOf(note).Play(OpeningGesture(note), kSlowMotion);
}

void TutorialManager::FadeInHand(const Note& note) { HandOf(note).Play(HandRules::FadeIn(note.indexCSV)); }

void TutorialManager::SetHandsIdle() {
  SetHandLeftIdle();
  SetHandRightIdle();
}

TutorialManager::DemonstrationHand& TutorialManager::HandOf(const Note& note) {
  return HandRules::IsLeftHand(note.indexCSV) ? handLeft : handRight;
}

// The hand is captured by reference and the name as a view, so both must outlive the delay. The
// callers pass the manager's own hands and string literals.
void TutorialManager::PlayHandLater(float seconds, DemonstrationHand& hand, std::string_view state,
                                    float speed) {
  After(seconds, [&hand, state, speed] { hand.Play(state, speed); });
}

// A fade still running would go on writing the sprite's alpha over the new state, so it ends
// first. FadeTo leaves the animator disabled, hence the enabling.
void TutorialManager::DemonstrationHand::Play(std::string_view state) {
  fade.Kill();
  animator->SetEnabled(true);
  animator->Play(state);
}

// The check for an empty name comes before the speed is set, so a gesture that does not exist
// cannot change the pace of the one being shown.
void TutorialManager::DemonstrationHand::Play(std::string_view state, float speed) {
  if (state.empty()) return;
  animator->speed = speed;
  Play(state);
}

// Moves on only a hand that is still animated. After FadeTo the animator is off, and just Play can
// bring the hand back.
void TutorialManager::DemonstrationHand::Continue(std::string_view state) {
  if (!state.empty() && animator->IsEnabled()) animator->Play(state);
}

// Needs the sprite on the first child. The fade starts from the alpha of the moment, so a hand
// caught at 0.4 and sent to 0 passes 0.2 halfway instead of jumping to full strength.
void TutorialManager::DemonstrationHand::FadeTo(float alpha) {
  animator->SetEnabled(false);
  const Handle sprite(animator->Object().Children().front()->Get<SpriteRenderer>());
  fade.Kill();
  fade = animator->Animate(kFadeSeconds, [sprite, from = sprite->color.a, alpha](float progress) {
    sprite->color.a = Lerp(from, alpha, progress);
  });
}

}  // namespace zarvo
