#pragma once

#include <vector>

#include "core/runtime/Singleton.h"
#include "stage/band/CharactersController.h"

namespace zarvo {

class Animator;
class MeshRenderer;

// What the band needs to know of the loaded venue. On a low profile it also takes the lights off the set.
class UpdateVenueProfile final : public SceneSingleton<UpdateVenueProfile> {
 public:
  std::vector<CharachterSpecialMovePoints> specialMovePoints;
  Handle<SceneObject> DoralTransform;  // the drummer's mark
  Handle<Animator> piano_animator;

  void Describe(Fields& fields) override;
  void Start() override;

 private:
  std::vector<Handle<MeshRenderer>> objectMaterialList;
};

}  // namespace zarvo
