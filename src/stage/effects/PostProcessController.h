#pragma once

#include "core/runtime/Singleton.h"

namespace zarvo {

class Camera;
class CharactersController;
class Volume;

// On a high profile, keeps the depth of field of its object's volume on the member being filmed.
class PostProcessController final : public SceneSingleton<PostProcessController> {
 public:
  void UpdateDoF(float distance);

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  Handle<Camera> mainCam;  // the main camera when there is none
  Handle<Volume> volume;
  Handle<CharactersController> charController;
};

}  // namespace zarvo
