#pragma once

#include "core/runtime/Timer.h"
#include "performance/judging/ActivatorEffects.h"
#include "performance/judging/Colliders.h"

namespace zarvo {

class GameInput;
class GameManager;

// The judge of one lane, drawn as its ring. It grades by the distance on the screen between a note
// and the ring. Activator.cpp scans the lane each frame; ActivatorVerdicts.cpp has what a hit and a
// miss then do.
class Activator final : public Component, public ActivatorEffects, public IActivatorCollider<NoteCollider> {
 public:
  // The ring's screen point.
  Vec3 GetCenterPos() const;
  // The notes are played by themselves.
  static bool IsAutoCollect();
  static void HapticNote(const Note& note);

  // Hits, holds and bad taps. True when it collected a note.
  bool CheckIntoCollision();
  // Misses, and notes that leave the screen.
  void CheckEndCollision();
  // Resolves a note that is inside its window. True when the caller is to remove it.
  bool UpdateNote(Note& note);
  void ProcessMissingNote(Note& note);
  // A chain was let go too early.
  void ReleaseNote(Note& note);
  static void PlayScoreTextVfx(Define::TRIGGER grade);

  // Called once `note` has left this lane's list.
  void OnPointRemoved(const Note& note);
  // Forgets the touches and the chain of the last song.
  void ResetJudging();

  void OnActivatorEnter(NoteCollider&) override {}
  void OnActivatorExit(NoteCollider&) override {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override { StopVfx(); }
  void OnScreenResized() override { MeasureRadius(); }

 private:
  // A note as seen from the ring, in pixels.
  struct Sighting {
    Vec3 position;
    float distance;
    float touching;  // the distance at which the two rims meet
  };

  Sighting Sight(Note& note) const;
  bool IsBelowRing(const Sighting& seen) const { return seen.position.y < centerPos.y; }
  float WindowFor(const Note& note, const Sighting& seen) const;
  void MeasureRadius();

  void ShowTouch() const;
  void StartStemsInTime(const Note& first) const;
  // Once for each note, as it nears the ring. True when it was given now.
  static bool GiveHint(Note& note, const Sighting& seen);
  bool AutoCollect();
  bool CollectTouched();
  void ReleaseHeldPoints();
  void CompleteChains();
  bool HasArrivedHeld(Note& point) const;

  void Grade(Note& note, Define::TRIGGER grade);
  bool Touch(Note& note, Define::TRIGGER grade);
  void Collect(Note& note) const;
  void CatchAgain(Note& head);
  void BadTap() const;
  void HoldPoint(Note& point);
  bool TakeSwipe(Note& note);
  void PlayHoldVfx(const Note& point);
  void Award(const Note& note, bool isHoldTick) const;
  bool HasInput(Define::INPUT_STATUS wanted) const { return HasAny(inputStatus, wanted) || IsAutoCollect(); }
  void ForgetChain();

  // The hit window as a multiple of the touching distance: before the ring, and past it.
  float EASY_DISTANCE = 1;
  float EASY_DISTANCE_2 = 1.5f;
  // How long after a miss a hold can be caught again.
  float TIME_DELAY_PRESS_DRAG_NOTE = 0.5f;
  Handle<SceneObject> borderPoint;

  Handle<GameInput> gameInput;
  Handle<GameManager> gameManager;
  std::vector<Note*>* notesInLine = nullptr;  // good for the frame
  Vec3 centerPos;
  float radius = 0;

  Define::INPUT_STATUS inputStatus = Define::INPUT_STATUS::NONE;
  Define::INPUT_STATUS lastInputStatus = Define::INPUT_STATUS::NONE;
  bool collectOneNote = false;  // the current touch has had its note
  Define::TRIGGER trigger = Define::TRIGGER::NONE;

  bool isFirstTriggerLongNote = true;
  Define::TRIGGER triggerDragHolding = Define::TRIGGER::NONE;  // the grade that a held chain keeps
  Timer timeHoldControl;
  float timeControlPressDragNote = 0.5f;
};

}  // namespace zarvo
