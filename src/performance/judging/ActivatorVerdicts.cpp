/*
 * Turns touched, held and missed notes into score, effects, statistics and chain state. Touch
 * grades a note, then UpdateNote sends it down the hold, swipe or tap path, and a true result
 * tells the caller to Collect it. Hold points answer false, since a chain leaves the lane on
 * arrival or off the screen instead. The judge's trigger is the grade that Award pays by, so it
 * has to be set first. isFirstTriggerLongNote, triggerDragHolding and timeHoldControl carry a
 * chain from point to point until ForgetChain.
 */
#include "core/profile/ProfileMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/chains/ChainParts.h"
#include "performance/control/GameManager.h"
#include "performance/judging/ActivatorsManager.h"
#include "performance/judging/JudgingRules.h"
#include "performance/notes/BeatManager.h"
#include "performance/notes/Note.h"
#include "performance/score/ScoreManager.h"
#include "performance/screens/ViewInGame.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Device.h"

namespace zarvo {
namespace {

using Define::INPUT_STATUS;
using Define::NOTE_TYPE;
using Define::TRIGGER;

// OfLane uses a checked lookup, so a lane number outside the list throws.
Activator& JudgeOf(const Note& note) { return ActivatorsManager::Instance().OfLane(note.indexCSV); }

void Vibrate() {
  if (ProfileMgr::Instance().Vibration()) Device::Vibrate(Define::VIBRATION_STRENGTH);
}

void ShowFacingTarget(const Note& point, bool shown) {
  if (SceneObject* target = point.longNote->facingTarget) target->SetActive(shown);
}

void LoseHold(Note& point) {
  point.isInputValid = point.isInCollisionAndHolding = false;
  point.isMissed = true;
}

}  // namespace

void Activator::Grade(Note& note, TRIGGER grade) {
  trigger = note.trigger = grade;
  // The callback captures this judge, so the judge has to outlive any use of it by the note.
  note.stopVfx = [this](Note&) { StopVfx(); };
  note.isInputValid = true;
}

// The player touches a note inside its window. True when that collects it.
bool Activator::Touch(Note& note, TRIGGER grade) {
  const Note* previous = note.Previous();
  // Grading must come before the test for a broken chain below: Grade sets isInputValid, and
  // LoseHold clears it again, which makes UpdateNote turn the point down.
  Grade(note, note.isDragTailNote && previous && previous->MovesUp() ? previous->trigger : grade);
  if (note.isDragHeadNote && !std::exchange(note.wasDragHeadNotePressed, true)) Vibrate();
  // A broken chain cannot be joined further on.
  if (previous && previous->isMissed) LoseHold(note);
  SFXManager::Instance()->ResetMistakes();

  if (!UpdateNote(note)) return false;
  Vibrate();
  Collect(note);
  return true;
}

void Activator::Collect(Note& note) const {
  // A mighty swipe may have a partner in another lane, so its removal is left to UpdateComboNotes.
  if (note.type() == NOTE_TYPE::MIGHTY_SWIPE) {
    gameManager->UpdateComboNotes();
  } else {
    gameManager->RemoveFromLane(note);
    note.MyKill();
  }
}

// A hold whose head has passed can be picked up while some of it is still to come.
void Activator::CatchAgain(Note& head) {
  if (!head.isMissed || !head.MovesUp() || timeControlPressDragNote < TIME_DELAY_PRESS_DRAG_NOTE) return;
  Note* next = head.Next();
  // A swipe anywhere counts as input on every lane, and must not pick up a hold.
  if (!next || next->GetCenterPos().z <= centerPos.z || !HasInput(INPUT_STATUS::HOLD)) return;

  // The flags that the miss changed are put back first, as UpdateNote refuses a note that is not
  // available. The timer returns to 0 so that another catch has to wait out the delay.
  head.isMissed = false;
  head.isInCollisionAndHolding = head.isAvailable = true;
  timeControlPressDragNote = 0;
  Grade(head, TRIGGER::COOL);
  UpdateNote(head);
}

void Activator::BadTap() const {
  PlayBadAnimation();
  SFXManager::Instance()->AddMistakes();
  ScoreManager::Instance()->ResetStreakPerfect();
  ScoreManager::Instance()->ResetCombo();
}

bool Activator::UpdateNote(Note& note) {
  if (!note.isInputValid || !note.isAvailable || note.IsDead()) return false;
  if (note.IsLongNote || note.IsDragNote) {
    HoldPoint(note);
    // Not collected here: a held point stays in the list, where CompleteChains finds it once it
    // reaches the ring.
    return false;
  }
  if (note.SwipeRequire() != INPUT_STATUS::NONE) return TakeSwipe(note);
  if (!HasInput(INPUT_STATUS::PRESSED)) return false;

  PlayTapVfx(note, trigger, /*loop=*/false);
  Award(note, /*isHoldTick=*/false);
  gameManager->IncreaseNoteSuccessType(note.type(), trigger);
  return true;
}

void Activator::HoldPoint(Note& point) {
  // The grade kept from earlier contact wins over the new one: a chain begun with PERFECT still
  // pays PERFECT when a later point is touched at GREAT.
  if (triggerDragHolding != TRIGGER::NONE) trigger = triggerDragHolding;
  if (!HasInput(INPUT_STATUS::HOLD)) return;

  const bool isFirstContact = std::exchange(isFirstTriggerLongNote, false);
  if (isFirstContact) {
    PlayHoldVfx(point);
  } else {
    timeHoldControl.Update(Time::Delta());
  }
  // The first contact pays as a full hit and starts the timer. After that, each time the timer
  // finishes it pays one hold tick and is set again.
  if (isFirstContact || timeHoldControl.JustFinished()) {
    timeHoldControl.SetDuration(ScoreManager::Instance()->rules.HOLD_TIME);
    Award(point, /*isHoldTick=*/!isFirstContact);
  }

  point.isInCollisionAndHolding = true;
  triggerDragHolding = point.isDragTailNote ? TRIGGER::NONE : trigger;
  if (point.isDragTailNote) return;
  // The loop may have been stopped when an earlier point was removed, while the chain itself goes
  // on.
  if (!IsLoopPlaying()) PlayHoldVfx(point);
  if (!point.MovesUp()) return;

  // Keeps the held point at the ring's depth instead of letting it travel past.
  point.MoveToDepth(Object().Position().z);
  point.CalculatePosition();
  ShowFacingTarget(point, false);
  point.Hold();
}

void Activator::PlayHoldVfx(const Note& point) {
  PlayTapVfx(point, trigger, /*loop=*/true);
  if (const Note* previous = point.Previous())
    JudgeOf(*previous).PlayBarSwipeVfx(point, previous->dragRequire);
}

bool Activator::TakeSwipe(Note& note) {
  if (!HasInput(SwipeThatTakes(note.SwipeRequire(), note.isOnSide))) return false;
  if (note.type() != NOTE_TYPE::MIGHTY_SWIPE) {
    PlayTapVfx(note, trigger, /*loop=*/false);
    Award(note, /*isHoldTick=*/false);
    gameManager->IncreaseNoteSuccessType(note.type(), trigger);
    return true;
  }

  // The first of a pair waits in the list for the second.
  PlayField::Notes& taken = gameManager->mightySwipeNotes;
  // The waiting note stays in the lane and is touched again on later frames. Without this test it
  // would be added twice and complete the pair alone.
  if (std::ranges::count(taken, &note) > 0) return false;
  if (!taken.empty() && taken.front()->comboNotesKey != note.comboNotesKey) taken.clear();
  taken.push_back(&note);
  // A key of -1 marks a single, which is taken at once. For two notes with key 7, the first makes
  // the size 1 and waits; the second makes it 2, both play their effects and are counted, and the
  // pair is awarded once.
  if (note.comboNotesKey != -1 && taken.size() < 2) return false;

  for (const Note* swipe : taken) {
    JudgeOf(*swipe).PlayTapVfx(*swipe, trigger, /*loop=*/false);
    gameManager->IncreaseNoteSuccessType(swipe->type(), trigger);
  }
  Award(note, /*isHoldTick=*/false);
  return true;
}

void Activator::Award(const Note& note, bool isHoldTick) const {
  // The streak is counted first, so that the second perfect in a row already earns its bonus.
  PlayScoreTextVfx(trigger);
  ScoreManager& scores = *ScoreManager::Instance();
  // Pays by the judge's trigger and not by note.trigger, because HoldPoint can replace the former
  // with the chain's kept grade.
  const int score = scores.GetScoreNote(note.type(), trigger, isHoldTick);
  scores.PlayScoreEffect(trigger, Object().Position(), score);
  scores.AddScore(score);
  scores.ResetStreakMiss();
  scores.AddRockPointByType(note.type(), trigger);
  if (note.type() != NOTE_TYPE::SWIPE) BeatManager::Instance().EnableNote(note.indexAudio);
}

void Activator::PlayScoreTextVfx(TRIGGER grade) {
  ScoreManager& scores = *ScoreManager::Instance();
  // Any grade below PERFECT ends the perfect streak, and COOL shows no text.
  grade == TRIGGER::PERFECT ? scores.CounterStreakPerfect() : scores.ResetStreakPerfect();
  if (grade == TRIGGER::PERFECT) GameManager::Instance().viewInGame->ShowTextPerfect();
  if (grade == TRIGGER::GREAT) GameManager::Instance().viewInGame->ShowTextGreat();
}

void Activator::ProcessMissingNote(Note& note) {
  note.isInputValid = false;
  StopVfx();
  // The previous point can lie in another lane, whose own judge then has the loop to stop.
  if (const Note* previous = note.Previous()) JudgeOf(*previous).StopVfx();
  if (note.type() == NOTE_TYPE::MIGHTY_SWIPE) gameManager->mightySwipeNotes.clear();
  // During a special move the hold is lost, but streaks, combo and miss counts stay as they are.
  if (gameManager->IsStateSpecialMove()) return LoseHold(note);

  trigger = note.trigger = TRIGGER::NONE;
  note.isAvailable = false;
  if (note.IsDragNote) {
    LoseHold(note);
    timeControlPressDragNote = 0;
    // With the kept grade gone, a chain that is caught again goes on with the COOL that CatchAgain
    // gives it.
    triggerDragHolding = TRIGGER::NONE;
  }

  ScoreManager& scores = *ScoreManager::Instance();
  scores.ResetStreakPerfect();
  scores.CounterStreakMiss();
  scores.ResetCombo();
  gameManager->listTimeMissNote.push_back(note.startTime);
  gameManager->IncreaseNoteMissedType(note.type());
  if (note.type() != NOTE_TYPE::SWIPE) BeatManager::Instance().DisableNote(note.indexAudio);
}

void Activator::ReleaseNote(Note& note) {
  ProcessMissingNote(note);
  ShowFacingTarget(note, true);
  note.Release();
  // The next contact then counts as a first one again, with a full award and a fresh timer.
  ForgetChain();
}

void Activator::OnPointRemoved(const Note& note) {
  StopVfx();
  const auto goesOn = [&note](const Note* other) {
    return other->dragNotesGroup == note.dragNotesGroup && other->isInCollisionAndHolding;
  };
  // The removed note has already left the list, so it cannot match itself. While another point of
  // its group is still held in this lane, the kept grade and the tick timer live on.
  if (std::ranges::none_of(*GameManager::Instance().GetNoteInLine(activatorIndex), goesOn)) ForgetChain();
}

void Activator::ForgetChain() {
  isFirstTriggerLongNote = true;
  triggerDragHolding = TRIGGER::NONE;
  timeHoldControl.Reset();
}

void Activator::HapticNote(const Note& note) {
  if (TutorialManager::Tutorial() == Define::TUTORIAL::DONE) return;
  const bool isChain = note.type() == NOTE_TYPE::LONG || note.type() == NOTE_TYPE::DRAG;
  // A chain vibrates for its head alone, so its later points stay silent.
  if (!isChain || note.isDragHeadNote) Vibrate();
}

}  // namespace zarvo
