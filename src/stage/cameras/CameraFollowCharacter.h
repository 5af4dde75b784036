#pragma once

#include <cmath>
#include <string>

#include "core/define/Band.h"
#include "core/runtime/Singleton.h"

namespace zarvo {

class Character;
class VirtualCamera;

// Whether a member with that yaw shows the audience his face.
inline bool FacesAudience(float yaw) {
  const float turned = std::abs(std::fmod(yaw, 360.0f));
  return turned >= 90 && turned <= 270;
}

// A hand-held camera that now and then follows the member who has most notes on the lanes.
class CameraFollowCharacter final : public SceneSingleton<CameraFollowCharacter> {
 public:
  enum class FOLLOWING_CAMERA { NONE, START, UPDATE, END, WAITING, STOP };

  // The running shot is the song's last before the wide ones.
  bool isCheatingEndGameCamera = false;

  void WaitingToPlay();
  void StopFollowingCamera();
  void Reset();
  void FollowDoral(float seconds);
  bool IsPlaying() const;
  std::string GetCurrentCameraName() const;

  void Describe(Fields& fields) override;
  void Update() override;

 private:
  void Enter(FOLLOWING_CAMERA next);
  bool IsBlocked() const;
  void Wait();
  // False when the vocalist is about to leave for the piano, which would spoil the shot.
  bool FollowCharacter(float seconds);
  void KeepFollowing();
  void ShowFrontOrBack();
  void Show(VirtualCamera* camera);

  Handle<VirtualCamera> cmCameraFrontCharacter, cmCameraBackCharacter, cmDoralCamera, cmTavoPianoCamera;
  float TIMING_TO_RANDOM = 5;
  float TIMING_TO_PLAY = 5;

  FOLLOWING_CAMERA state = FOLLOWING_CAMERA::NONE;
  Handle<VirtualCamera> currCamera;
  Handle<Character> character;
  float durationToPlay = 0;
  float timingCounter = 0;  // frame time in this state
};

}  // namespace zarvo
