/*
 * Brings the chart's beats onto the lanes as notes and keeps the lists and colour counts of those
 * alive. SetUpField fetches the song's columns and rewinds them; SpawnDueNotes then moves each
 * column's cursor along and has SpawnNote fill a note from BeatManager and file it under its lane.
 * CloneNote does the same from a live note. While beatInfos is null, SpawnDueNotes does nothing.
 */
#include "performance/notes/PlayField.h"

#include "performance/chart/GameData.h"
#include "performance/clock/SongClock.h"
#include "performance/judging/ActivatorsManager.h"
#include "performance/notes/BeatManager.h"
#include "performance/notes/Note.h"

namespace zarvo {

PlayField::Notes* PlayField::GetNoteInLine(int lane) {
  return lane >= 0 && lane < std::ssize(noteList) ? &noteList[lane] : nullptr;
}

bool PlayField::HasLiveNotes() const { return !std::ranges::all_of(noteList, &Notes::empty); }

// Colours before CYAN in the enum are left out. On a tie the earlier one wins, as max_element
// returns the first maximum.
Define::COLORS PlayField::GetMostColor() const {
  const auto most = std::max_element(colorCounter.begin() + Index(Define::COLORS::CYAN), colorCounter.end());
  return *most > 0 ? static_cast<Define::COLORS>(most - colorCounter.begin()) : Define::COLORS::GREEN;
}

void PlayField::SetUpField() {
  constexpr std::size_t kBusyLane = 32;
  linesNumber = static_cast<int>(ActivatorsManager::Instance().activators3D.size());
  noteList.assign(linesNumber, {});
  for (Notes& lane : noteList) lane.reserve(kBusyLane);

  beatInfos = GameData::GetBeatInfo();
  if (!beatInfos) return;
  // The columns can outlive a run, since ClearField may keep the chart, so their cursors must go
  // back to the first beat.
  for (BeatInfo& column : *beatInfos) column.indexBeat = 0;
}

void PlayField::ClearField(bool keepChart) {
  dragNotes.clear();
  dragNotes2.clear();
  mightySwipeNotes.clear();
  visibleLinesIndex.reset();
  colorCounter = {};
  if (keepChart || !beatInfos) return;
  GameData::ClearBeatInfo();
  beatInfos = nullptr;
}

// The cursor waits at the first beat that is not due, so a column's beats must be in order of due
// time. Overdue beats of one column come out over successive calls.
void PlayField::SpawnDueNotes(const SongClock& clock) {
  if (!beatInfos) return;
  for (BeatInfo& column : *beatInfos) {
    if (column.indexBeat >= std::ssize(column.beatDatas)) continue;
    BeatData& beat = column.beatDatas[column.indexBeat];
    const double beatPosition = clock.GetBeatPosition(beat.indexAudio);
    if (beat.DueTime() > beatPosition) continue;

    // The cursor moves before the lateness check, so a beat that is dropped is not tried again.
    ++column.indexBeat;
    // With a duration of 2, a beat due at 10 and seen at 10.5 has 1.5 left; seen at 12.5 it has
    // -0.5 and is skipped.
    const auto remaining = static_cast<float>(clock.duration - (beatPosition - beat.DueTime()));
    if (remaining < 0) continue;
    const int lane = PlaceOnField(beat, column.indexCSV);
    SpawnNote(beat, column.indexCSV, beatPosition, beat.DueTime(), remaining, lane);
  }
  ForgetCompleteChains();
}

void PlayField::SpawnNote(const BeatData& beat, int column, double beatPosition, float startTime,
                          float remainingTime, int lane) {
  BeatManager& beats = BeatManager::Instance();
  Note* note = beats.Generate(lane, remainingTime);
  if (!note) return;

  note->Reset();
  note->Spawn(beat, beatInfos->at(column), startTime, beatPosition, lane);
  note->Calculate();
  noteList[lane].push_back(note);
  // Counted by chart colour, even if the next line turns the note grey.
  ++colorCounter[Index(beat.color)];
  if (!beats.IsEnableNote(beat.indexAudio)) note->ChangeNoteColor(Define::COLORS::GRAY);
  if (note->dragNotesKey != 0) LinkSpawnedPoint(*note, beat.startTime);
}

Note* PlayField::CloneNote(const Note& source, int lane) {
  Note* clone = BeatManager::Instance().Generate(lane, source.duration);
  if (!clone) return nullptr;

  clone->Reset();
  clone->SpawnAsCloneOf(source, lane);
  clone->Calculate();
  // AddToLane sorts by depth, so the clone must have its source's depth before it is filed.
  clone->MoveToDepth(source.Depth());
  clone->CalculatePosition();
  AddToLane(*clone);
  ++colorCounter[Index(clone->GetOriginalColor())];
  return clone;
}

// Inserts before the first note that is strictly farther: a new depth of 5 among 2, 5, 9 lands
// after the existing 5. The note's indexCSV must be a valid lane, as it is not checked here.
void PlayField::AddToLane(Note& note) {
  Notes& lane = noteList[note.indexCSV];
  const auto isFarther = [depth = note.Depth()](const Note* other) { return other->Depth() > depth; };
  lane.insert(std::ranges::find_if(lane, isFarther), &note);
}

void PlayField::RemoveFromLane(const Note& note) { std::erase(noteList[note.indexCSV], &note); }

void PlayField::CleanAllNote() {
  for (Notes& lane : noteList) {
    for (Note* note : lane) note->MyKill();
    lane.clear();
  }
  dragNotes.clear();
  dragNotes2.clear();
  mightySwipeNotes.clear();
}

// Each call must take the note off its lane's list, or the loop would not end.
void PlayField::DestroyAllNotes() {
  for (Notes& lane : noteList) {
    while (!lane.empty()) lane.back()->ResetAndDestroyMe(/*success=*/false, /*unlink=*/true);
  }
  mightySwipeNotes.clear();
}

}  // namespace zarvo
