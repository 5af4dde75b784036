#pragma once

#include "core/runtime/Singleton.h"
#include "performance/stems/StemRules.h"

namespace zarvo {

class BeatSpawer;
class Note;

// Hands out notes and moves them between lanes, and knows which stems the player has let fall silent.
class BeatManager final : public LazySingleton<BeatManager> {
 public:
  static constexpr std::string_view kObjectName = "Spawned BeatManager";

  // Null outside the lanes.
  Note* Generate(int lane, float travelTime) const;
  Note* GetTemplate(int lane) const;
  // The note keeps its depth.
  void ChangeLane(Note& note, int lane) const;
  // Moves the live notes after lanes have folded or come back.
  void RealignNotes() const;

  void Initialize();
  void Reset() { ResetAudioEnable(); }
  void ResetAudioEnable() { arrAudiosEnable.assign(arrAudiosEnable.size(), true); }
  bool IsEnableNote(int stem) const { return !HasStem(stem) || arrAudiosEnable[stem]; }
  // A miss and a hit on that stem.
  void DisableNote(int stem);
  void EnableNote(int stem);
  // The stem's notes turn grey and back.
  void DisableColor(int stem) const;
  void EnableColor(int stem) const;

  void Describe(Fields& fields) override;

 private:
  bool HasStem(int stem) const { return stem >= 0 && stem < std::ssize(arrAudiosEnable); }
  bool HasLane(int lane) const { return lane >= 0 && lane < std::ssize(spawers); }

  std::vector<Handle<BeatSpawer>> spawers;  // by lane
  std::vector<bool> arrAudiosEnable;        // by stem
};

}  // namespace zarvo
