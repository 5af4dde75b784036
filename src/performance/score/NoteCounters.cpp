/*
 * Tallies a song's notes in one flat array, with a block of slots for each kind, and derives
 * misses and totals from it.
 */
#include "performance/score/NoteCounters.h"

namespace zarvo {
namespace {

using Define::NOTE_TYPE;
using Define::TRIGGER;

// The totals run over this list, so a kind that is not in it is left out of them.
constexpr NOTE_TYPE kKinds[] = {NOTE_TYPE::SHORT, NOTE_TYPE::LONG, NOTE_TYPE::DRAG, NOTE_TYPE::SWIPE,
                                NOTE_TYPE::MIGHTY_SWIPE};

}  // namespace

// NONE has no slot of its own: added to kMissed, its value of 0 would count as a miss.
void NoteCounters::IncreaseNoteSuccessType(NOTE_TYPE kind, TRIGGER grade) {
  if (grade != TRIGGER::NONE) ++TrackingNoteInfo[Slot(kind, kMissed + ToInt(grade))];
}

int NoteCounters::GetNoteSuccessType(NOTE_TYPE kind, TRIGGER grade) const {
  return grade != TRIGGER::NONE ? TrackingNoteInfo[Slot(kind, kMissed + ToInt(grade))] : 0;
}

// A chain kind with 10 points spawned and 7 completed has 3 misses, however often it was dropped;
// points still in play are among them.
int NoteCounters::GetNoteMissedType(NOTE_TYPE kind) const {
  const bool isChain = kind == NOTE_TYPE::LONG || kind == NOTE_TYPE::DRAG;
  return isChain ? GetSpecNoteMiss(kind) : TrackingNoteInfo[Slot(kind, kMissed)];
}

// Notes of the other kinds count only once they are hit or missed.
int NoteCounters::GetAllNoteSpawn() const {
  int total = GetAllNoteSuccess();
  for (const NOTE_TYPE kind : kKinds) total += GetNoteMissedType(kind);
  return total;
}

int NoteCounters::GetAllNoteSuccess() const {
  int total = 0;
  for (const NOTE_TYPE kind : kKinds) total += Successes(kind);
  return total;
}

int NoteCounters::Successes(NOTE_TYPE kind) const {
  return GetNoteSuccessType(kind, TRIGGER::COOL) + GetNoteSuccessType(kind, TRIGGER::GREAT) +
         GetNoteSuccessType(kind, TRIGGER::PERFECT);
}

}  // namespace zarvo
