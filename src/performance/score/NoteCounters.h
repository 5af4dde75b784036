#pragma once

#include <array>

#include "core/define/Performance.h"

namespace zarvo {

// How many notes of each kind came in this song, and how they fared. Each point of a chain counts.
class NoteCounters {
 public:
  void IncreaseNoteSpawnType(Define::NOTE_TYPE kind) { ++TrackingNoteInfo[Slot(kind, kSpawned)]; }
  void IncreaseNoteMissedType(Define::NOTE_TYPE kind) { ++TrackingNoteInfo[Slot(kind, kMissed)]; }
  void IncreaseNoteSuccessType(Define::NOTE_TYPE kind, Define::TRIGGER grade);

  int GetNoteSpawnType(Define::NOTE_TYPE kind) const { return TrackingNoteInfo[Slot(kind, kSpawned)]; }
  int GetNoteSuccessType(Define::NOTE_TYPE kind, Define::TRIGGER grade) const;
  // A chain can be missed and caught again, so its misses are GetSpecNoteMiss.
  int GetNoteMissedType(Define::NOTE_TYPE kind) const;
  // The notes that came and were not completed.
  int GetSpecNoteMiss(Define::NOTE_TYPE kind) const { return GetNoteSpawnType(kind) - Successes(kind); }
  int GetAllNoteSpawn() const;
  int GetAllNoteSuccess() const;

 protected:
  void ResetNoteCounters() { TrackingNoteInfo = {}; }

 private:
  // The three grades follow these two.
  static constexpr int kSpawned = 0;
  static constexpr int kMissed = 1;
  static constexpr int kSlotsPerKind = 5;

  static constexpr int Slot(Define::NOTE_TYPE kind, int slot) {
    return (ToInt(kind) - 1) * kSlotsPerKind + slot;
  }
  int Successes(Define::NOTE_TYPE kind) const;

  std::array<int, 25> TrackingNoteInfo{};
};

}  // namespace zarvo
