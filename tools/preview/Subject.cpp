/*
 * Brings the thing to be photographed into the world, with light if it needs some, and finds its
 * parts and extent. Whatever kind of subject is named, it ends up included by a small scene
 * written to the scratch folder, so there is one way to load it. That works because the engine
 * reads the scratch folder as content.
 */
#include "preview/Subject.h"

#include <nlohmann/json.hpp>

#include "models/Interpreter.h"
#include "models/output/Glb.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"

namespace zarvo {

SceneObject& LoadSubject(const std::string& name, const std::filesystem::path& scratch) {
  const std::filesystem::path resources = scratch / "Resources";
  std::string include = name;
  if (name.ends_with(".model")) {
    models::Interpreter interpreter(MODEL_LIBRARY);
    interpreter.RunFile(name);
    // The fixed name matters beyond this function: a motion given as "#clip" is looked up in the
    // model called "Subject".
    WriteFile(resources / (include = "Subject.glb"), models::ToGlb(interpreter.design));
  } else if (name.ends_with(".json")) {
    WriteFile(resources / "Subject.json", ReadFile(name));
    include = "Subject";
  }
  WriteFile(resources / "Scenes/Preview.json", Json{{"include", include}}.dump());
  return Scenes::Load("Preview");
}

SceneObject& PartOf(SceneObject& subject, const std::string& name) {
  SceneObject* part = subject.Find(name);
  if (!part) throw ContentError(name, "the subject has no such object");
  return *part;
}

SceneObject& AddStudioLights() {
  SceneObject& rig = SceneObject::Create("StudioLights");
  // The rim light is a colour of the atmosphere and not a lamp. The two lamps below are the strong
  // key and the weak fill, both children of the rig, so turning the rig turns them together.
  rig.AddComponent<Atmosphere>().look = {
      .sky = {0.4f, 0.38f, 0.5f}, .ground = {0.2f, 0.15f, 0.25f}, .rim = {0.5f, 0.7f, 1}};
  const auto add = [&rig](Vec3 angles, Color color) {
    SceneObject& lamp = rig.CreateChild("Lamp");
    lamp.SetLocalEulerAngles(angles);
    lamp.AddComponent<Light>().color = color;
  };
  add({40, 40, 0}, {0.7f, 0.65f, 0.55f});
  add({5, -70, 0}, {0.12f, 0.12f, 0.2f});
  return rig;
}

Bounds ShownBounds(const SceneObject& top) {
  // Stays as constructed when no running renderer has a mesh; callers must expect empty bounds.
  Bounds bounds;
  top.ForEach<MeshRenderer>([&bounds](const MeshRenderer& renderer) {
    if (renderer.IsRunning() && renderer.mesh)
      bounds.Add(renderer.mesh->bounds.Transformed(renderer.Object().LocalToWorld()));
  });
  return bounds;
}

}  // namespace zarvo
