/*
 * Switches the audience object on and off, and varies the spectators once at Start. SpawnAudience
 * walks the seats below its object, may lend each the mesh and material of a random model, and
 * gives it a random sway.
 */
#include "stage/effects/Audience.h"

#include "platform/engine/Random.h"
#include "platform/render/MeshRenderer.h"

namespace zarvo {
namespace {

Sway DrawSway(Random& random) {
  const auto angle = [&random] { return static_cast<float>(random.Range(-15, 15)); };
  const Punch turn{.amount = {angle(), angle(), angle()},
                   .seconds = random.Range(1.5f, 3.0f),
                   .vibrations = random.Range(1, 3),
                   .elasticity = 0.7f};
  const float hop = random.Range(0.3f, 0.8f);
  // One number serves as height and as seconds, so a higher hop takes longer: 0.5 up lasts 0.5 s.
  return {turn, {.amount = {0, hop, 0}, .seconds = hop, .vibrations = random.Range(1, 3)}};
}

void TakeLook(MeshRenderer& seat, const SceneObject* model) {
  const MeshRenderer* look = model ? model->Get<MeshRenderer>() : nullptr;
  if (!look) return;
  // Mesh and material are taken separately; what the model lacks, the seat keeps.
  if (look->mesh) seat.mesh = look->mesh;
  if (look->material) seat.material = look->material;
}

}  // namespace

void CrowdManager::Describe(Fields& fields) { fields("audience", audience); }

void CrowdManager::Awake() {
  if (!Instance()) SceneSingleton::Awake();
}

void CrowdManager::SetAudienceShown(bool shown) {
  if (audience) audience->SetActive(shown);
}

void StadiumAudience::Describe(Fields& fields) { fields("meshRenderer", meshRenderer); }

void SpawnAudience::Describe(Fields& fields) { fields("objectList", objectList); }

void SpawnAudience::Start() {
  Random& random = Global<Random>();
  Object().ForEach<StadiumAudience>([&](const StadiumAudience& seat) {
    if (!seat.meshRenderer) return;
    // With four models, a draw of 0 leaves the seat as it is and 1 to 3 pick a model. The sway
    // below comes either way.
    if (const int look = random.Index(objectList.size()); look > 0)
      TakeLook(*seat.meshRenderer, objectList[look]);
    seat.meshRenderer->sway = DrawSway(random);
  });
}

}  // namespace zarvo
