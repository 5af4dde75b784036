#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/Singleton.h"
#include "stage/cameras/DynamicCamera.h"

namespace zarvo {

struct CustomCameraTimer {
  float startTime = 0;  // in the song
  Handle<DynamicCamera> customCamera;

  void Describe(Fields& fields);
};

// The shots that one song calls for at set moments.
class CustomCameras final : public Component {
 public:
  // A shot whose moment passed under a special move is still taken this many seconds late.
  static constexpr float kWindow = 6;

  std::string songName;

  void UpdateShots();
  void StopCustomCamera();
  void Reset();
  // Null while none runs.
  const DynamicCamera* RunningShot() const { return running_; }

  void Describe(Fields& fields) override;

 private:
  std::vector<CustomCameraTimer> customCameras;
  Handle<DynamicCamera> running_;
  float startTime = 0;
};

// Runs the scripted shots of the song being played, if it has any.
class CustomCamerasManager final : public SceneSingleton<CustomCamerasManager> {
 public:
  void SetSongName(std::string_view song);
  void StopCustomCamera();
  void Reset();
  bool IsPlaying() const { return selected_ && selected_->RunningShot(); }
  std::string GetCurrentCameraName() const;

  void Describe(Fields& fields) override { fields("customCameras", customCameras); }
  void Update() override;

 private:
  std::vector<Handle<CustomCameras>> customCameras;
  Handle<CustomCameras> selected_;
};

}  // namespace zarvo
