/*
 * Holds the set of lanes in view and carries each change of it to the lines, the rings and the
 * live notes. InitializeLines builds the opening set, and UpdateLinesStatus applies one later
 * change to it. PlaceOnField chooses the lane for a new beat from the same set.
 */
#include "performance/chart/GameData.h"
#include "performance/judging/ActivatorsManager.h"
#include "performance/lanes/BoardGameManager.h"
#include "performance/lanes/DynamicLinesManager.h"
#include "performance/notes/BeatManager.h"
#include "performance/notes/Note.h"
#include "performance/notes/PlayField.h"

namespace zarvo {

void PlayField::InitializeLines() {
  visibleLinesIndex.set();
  BoardGameManager::Instance().InitializeNotes();

  // The earliest change is the opening layout, unless a swipe is to perform it.
  const std::span changes = GameData::GetAppearLanesData();
  if (!changes.empty() && !changes.back().linkToNote)
    visibleLinesIndex = AfterChange(visibleLinesIndex, changes.back().AppearLanesList);

  DynamicLinesManager::Instance().InitializeLines();
  ActivatorsManager::Instance().InitializeActivators();
  BeatManager::Instance().Initialize();
}

void PlayField::UpdateLinesStatus(int changeIndex) {
  // The set is replaced first, because realigning the notes reads it.
  visibleLinesIndex =
      AfterChange(visibleLinesIndex, GameData::GetAppearLanesData()[changeIndex].AppearLanesList);
  UpdateLines();
  RealignLines();
}

void PlayField::UpdateLines() {
  DynamicLinesManager::Instance().UpdateLinesStatus();
  ActivatorsManager::Instance().UpdateActivatorsStatus();
}

void PlayField::RealignLines() { BeatManager::Instance().RealignNotes(); }

bool PlayField::UpdateComboNotes() {
  // The first note's change stands for the whole group. It throws if the group is empty.
  UpdateLinesStatus(mightySwipeNotes.at(0)->linkToAppearLanes);
  for (Note* note : mightySwipeNotes) {
    // MyKill only marks the note, so it is taken off its lane here.
    RemoveFromLane(*note);
    note->MyKill();
  }
  mightySwipeNotes.clear();
  return true;
}

int PlayField::PlaceOnField(BeatData& beat, int column) const {
  if (beat.type != Define::NOTE_TYPE::MIGHTY_SWIPE)
    return !IsActiveLine(column) && LeavesFoldedLane(beat.type) ? RefugeLane(column) : column;

  const MightySwipeAim aim =
      AimMightySwipe({beat.swipe, beat.forcedDirection}, SideOfLane(column), visibleLinesIndex,
                     GameData::GetAppearLanesData()[beat.linkToAppearLanes].AppearLanesList);
  // Written back to the beat, because Note::Spawn copies direction and force from there. If
  // kLaneCount is 6, a right swipe on the left half starts in lane 0, and a left one in lane 2.
  beat.swipe = aim.direction;
  beat.forcedDirection = aim.forced;
  return MightySwipeLane(SideOfLane(column), aim.direction);
}

}  // namespace zarvo
