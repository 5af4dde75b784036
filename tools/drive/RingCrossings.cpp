/*
 * Works out from two looks at each note when its picture passed the ring, in the time of the
 * note's own stem, and stores how far that is from its start time.
 */
#include "drive/RingCrossings.h"

#include "performance/control/GameManager.h"
#include "performance/judging/Activator.h"
#include "performance/notes/Note.h"
#include "platform/audio/AudioSource.h"

namespace zarvo {

void RingCrossings::Watch() {
  const GameManager& manager = GameManager::Instance();
  std::map<int, Sighting> seen;
  for (const PlayField::Notes& lane : manager.noteList) {
    for (const Note* note : lane) {
      // A hold is pulled onto its ring by the finger.
      if (note->MovesUp()) continue;
      const Sighting now{note->Depth() - note->target->Object().Position().z,
                         manager.audioSources.at(note->indexAudio)->PlaybackTime()};
      seen[note->ID] = now;

      const auto last = lastSeen_.find(note->ID);
      if (last == lastSeen_.end() || last->second.beforeRing <= 0 || now.beforeRing > 0) continue;
      const auto [distance, stemTime] = last->second;
      // From 2 units before the ring at 1.00 s to 1 unit past it at 1.03 s is 2/3 of the way, so
      // 1.02 s.
      const double crossedAt = std::lerp(stemTime, now.stemTime, distance / (distance - now.beforeRing));
      errors_.push_back(crossedAt - note->startTime);
    }
  }
  lastSeen_ = std::move(seen);
}

}  // namespace zarvo
