#pragma once

#include <string>

#include "models/Clip.h"
#include "models/geometry/Face.h"

namespace zarvo::models {

struct NamedMaterial {
  std::string name;
  std::string fields = "{}";  // JSON, as the game reads a material
  bool opaque = true;
};

// A light that is baked into the vertices.
struct Lamp {
  Vec3 position;
  Vec3 direction;
  Vec3 color;
  float range = 0;    // 0 for the sun
  float angle = 360;  // of the whole cone
};

// How the corners of a model are darkened.
struct Occlusion {
  float distance = 0;  // 0 for not at all
  float strength = 0.7f;
};

// All that a source describes, in the model's space, before it becomes meshes.
struct Design {
  // The first holds what is in no node.
  Rig nodes{{.name = "Mesh"}};
  std::vector<NamedMaterial> materials{{.name = "default"}};
  Faces faces;
  std::vector<Lamp> lamps;
  Occlusion occlusion;
  std::vector<Clip> clips;
};

}  // namespace zarvo::models
