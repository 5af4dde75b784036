#pragma once

#include <vector>

#include "core/runtime/Singleton.h"

namespace zarvo {

class MeshRenderer;

// Lets the audience in, or keeps it out.
class CrowdManager final : public SceneSingleton<CrowdManager> {
 public:
  void ShowAudience() { SetAudienceShown(true); }
  void HideAudience() { SetAudienceShown(false); }

  void Describe(Fields& fields) override;
  // The first to wake stays the instance.
  void Awake() override;

 private:
  void SetAudienceShown(bool shown);

  Handle<SceneObject> audience;
};

// One spectator's place.
class StadiumAudience final : public Component {
 public:
  Handle<MeshRenderer> meshRenderer;  // holds the mesh too

  void Describe(Fields& fields) override;
};

// Gives each seat below it one of the looks, and a sway of its own.
class SpawnAudience final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  // A seat that draws the first keeps the look that it has.
  std::vector<Handle<SceneObject>> objectList;
};

}  // namespace zarvo
