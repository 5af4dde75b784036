#pragma once

#include <string>

#include "core/runtime/Singleton.h"
#include "stage/cameras/ShotDeck.h"

namespace zarvo {

// Films the stage, on frame time, from when the venue is shown until the music starts.
class IntroCameras final : public SceneSingleton<IntroCameras> {
 public:
  void StartIntro();
  void StopIntro();
  void Reset();
  bool IsPlaying() const { return canUpdate; }
  std::string GetCurrentCameraName() const;

  void Describe(Fields& fields) override { fields("dynamicCameras", dynamicCameras); }
  void Awake() override;
  void Update() override;

 private:
  void Show(DynamicCamera* shot);

  ShotDeck dynamicCameras;  // the first is the opening shot
  Handle<DynamicCamera> current_;
  float playTimer = 0;
  bool canUpdate = false;
};

}  // namespace zarvo
