/*
 * On a low quality profile, Start gives the listed renderers unlit materials once as the scene
 * begins; the other fields only hold data for code elsewhere.
 */
#include "stage/effects/UpdateVenueProfile.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"
#include "platform/render/MeshRenderer.h"
#include "services/graphics/GameOptions.h"

namespace zarvo {

void UpdateVenueProfile::Describe(Fields& fields) {
  fields("objectMaterialList", objectMaterialList);
  fields("specialMovePoints", specialMovePoints);
  fields("DoralTransform", DoralTransform);
  fields("piano_animator", piano_animator);
}

void UpdateVenueProfile::Start() {
  Log::Info("GameOptions.GetQualityLevel(): {}", EnumName(GameOptions::GetQualityLevel()));
  if (!GameOptions::IsLowProfile()) return;
  for (MeshRenderer* renderer : objectMaterialList) {
    if (!renderer || !(renderer->material || renderer->mesh)) continue;
    // Changes a copy, so that whatever else uses the same material keeps its own shader.
    const auto unlit = std::make_shared<Material>(renderer->ShownMaterial());
    unlit->shader = Shader::Unlit;
    renderer->material = unlit;
  }
}

}  // namespace zarvo
