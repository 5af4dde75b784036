#pragma once

#include <array>
#include <vector>

#include "performance/lanes/LaneRules.h"

namespace zarvo {

class LongNote;
class Note;
class SongClock;

// The live notes and the lanes that they travel on: one of GameManager's jobs. PlayField.cpp spawns
// the notes, chains/PlayFieldChains.cpp links the chains and lanes/PlayFieldLanes.cpp folds the
// lanes. The lists point into the notes' pools, and a note leaves them before it is killed.
class PlayField {
 public:
  using Notes = std::vector<Note*>;
  using Bars = std::vector<LongNote*>;
  // By Define::COLORS.
  using ColorCounter = std::array<int, Index(Define::COLORS::COUNT)>;

  int linesNumber = kLaneCount;
  std::vector<Notes> noteList;  // by lane, nearest first
  ColorCounter colorCounter{};  // the live notes, by their chart colour
  Notes mightySwipeNotes;       // those taken so far of the pair being played
  LaneSet visibleLinesIndex;

  // Null outside the lanes.
  Notes* GetNoteInLine(int lane);
  bool HasLiveNotes() const;
  const ColorCounter& GetColorCounter() const { return colorCounter; }
  // The member's colour with the most live notes; GREEN when there are none.
  Define::COLORS GetMostColor() const;

  // `remainingTime` is the note's way to its ring in seconds.
  void SpawnNote(const BeatData& beat, int column, double beatPosition, float startTime, float remainingTime,
                 int lane);
  Note* CloneNote(const Note& source, int lane);
  // Keeps the lane's list in order of depth.
  void AddToLane(Note& note);
  void RemoveFromLane(const Note& note);
  void CleanAllNote();

  // Puts a chain's head on a visible lane and its points in order, and links them.
  void CorrectDragNotes(Bars& chain, Define::LANE_ON_SIDE side);
  static void SortDragNotes(const Bars& chain);
  void MakeSureHeadDragNoteInVisibleLane();
  void UpdateDragNotesList(const LongNote& removed);

  void InitializeLines();
  bool IsActiveLine(int lane) const { return lane >= 0 && lane < kLaneCount && visibleLinesIndex[lane]; }
  // Applies that lane change of the chart.
  void UpdateLinesStatus(int changeIndex);
  void UpdateLines();
  void RealignLines();
  // Completes the mighty swipe or pair in `mightySwipeNotes`.
  bool UpdateComboNotes();

 protected:
  void SetUpField();
  void ClearField(bool keepChart);
  void DestroyAllNotes();
  // At most one a lane.
  void SpawnDueNotes(const SongClock& clock);

 private:
  // The lane that a note of that column spawns on. It aims a mighty swipe, and the chart keeps that.
  int PlaceOnField(BeatData& beat, int column) const;
  void LinkSpawnedPoint(Note& point, float chartStartTime);
  void ForgetCompleteChains();
  void BringHeadIntoView(Bars& chain);
  Bars& SpawningChain(int key) { return key < 0 ? dragNotes : dragNotes2; }

  std::vector<BeatInfo>* beatInfos = nullptr;  // the current song's
  Bars dragNotes, dragNotes2;                  // the chains still spawning, on the left and on the right
};

}  // namespace zarvo
