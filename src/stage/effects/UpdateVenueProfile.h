#pragma once

#include <vector>

#include "core/runtime/Singleton.h"
#include "stage/band/CharactersController.h"

namespace zarvo {

class Animator;

// What the band needs to know of the loaded venue.
class UpdateVenueProfile final : public SceneSingleton<UpdateVenueProfile> {
 public:
  std::vector<CharachterSpecialMovePoints> specialMovePoints;
  Handle<SceneObject> DoralTransform;  // the drummer's mark
  Handle<Animator> piano_animator;

  void Describe(Fields& fields) override;
};

}  // namespace zarvo
