#pragma once

#include <filesystem>

#include "platform/render/Bounds.h"
#include "platform/scene/SceneObject.h"

namespace zarvo {

// Puts a resource, a baked model or a source file into the world. `scratch` is a content folder of
// the engine that may be written to. Throws ContentError.
SceneObject& LoadSubject(const std::string& name, const std::filesystem::path& scratch);

// The descendant of that name. Throws ContentError.
SceneObject& PartOf(SceneObject& subject, const std::string& name);

// A key, a fill and a rim light, as a photographer would bring them, for a subject seen from -z.
SceneObject& AddStudioLights();

// Around the meshes that are shown, as they were modelled.
Bounds ShownBounds(const SceneObject& top);

}  // namespace zarvo
