#pragma once

#include <string>
#include <vector>

#include "core/runtime/Singleton.h"
#include "stage/cameras/ShotDeck.h"

namespace zarvo {

// The concert's director. He cuts between the band and single members on song time, and from one wide
// shot to the next, on frame time, once the song is over. The other directors cut in and hand back.
class NormalCameras final : public SceneSingleton<NormalCameras> {
 public:
  // Takes over from the intro.
  void StartNormalCamera(float songTime);
  // Cuts to a shot of the band.
  void PlayNormalCamera(float songTime);
  void PlayEndGameCamera();
  void StopDynamicCamera();
  void PauseDynamicCamera();
  void ResumeDynamicCamera();
  void Reset();

  bool IsPlaying() const { return canUpdate; }
  Define::CHARACTERS GetCurCharacter() const { return cameraType; }
  std::string GetCurrentCameraName() const;

  void Describe(Fields& fields) override;
  void Update() override;

 private:
  void CutTo(Define::CHARACTERS group, float songTime);
  DynamicCamera* DrawWideShot(const DynamicCamera* unlike) const;
  void PlayDynamicCamera(Define::CHARACTERS group, DynamicCamera* shot, float time);

  std::vector<CameraGroupDictionaryEntry> cameraGroup;
  std::vector<Handle<DynamicCamera>> wideCameras;

  Define::CHARACTERS cameraType = Define::CHARACTERS::UNKNOW;
  Handle<DynamicCamera> current_;
  float startTime = 0;
  float updateEndgameTimer = 0;
  bool canUpdate = false;
};

// What a director does when his shot is over: back to the band, and the follow camera waits its turn.
void HandBackToConcert();

}  // namespace zarvo
