#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "core/runtime/Timer.h"
#include "stage/studio/SegmentRotation.h"

namespace zarvo {

class Animator;
class AudioSource;

// The room behind the main menu, where the members take turns at short segments of the unlocked songs.
class StudioManager final : public SceneSingleton<StudioManager> {
 public:
  // Switches the room on and plays an entrance, unless it is on already.
  void ActiveStudio();
  void DeactiveStudio();
  void StopSegments();
  void StopAudio() { StopSegments(); }

  // The band greets the player, and soon starts to play.
  void TrigerHelloAnim();
  void PlayVeryFirstSegmentMM();
  // Starts the turns.
  void RandomSegment();
  void PlayNextSongSegment();
  const SegmentRotation& Rotation() const { return rotation_; }

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;

 private:
  // What the member whose turn it is plays, such as "GUITAR".
  std::string_view NextPart();
  void SendToIdle();
  Animator& Performer() const { return *charactersAnim[Index(rotation_.curCharacterIndex)]; }

  Handle<SceneObject> directionLight, environment, zarvoBand;
  std::vector<Handle<SceneObject>> postersInTour;                     // by venue
  std::array<Handle<Animator>, Define::kMemberCount> charactersAnim;  // by Define::COSTUME_CHAR
  Handle<AudioSource> audioSource;

  SegmentRotation rotation_;
  Timer playMusicTimer;  // the gap before the next segment
  bool isSegmentStarted = false;
  bool isIdle = true;
  bool isKelmSing = true;
  bool isDoralSing = true;
  bool isTavoIdle1 = true;
};

}  // namespace zarvo
