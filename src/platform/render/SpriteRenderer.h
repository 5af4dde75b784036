#pragma once

#include "platform/render/Listed.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace zarvo {

// Draws a sprite, unlit and from both sides, in its object's xy plane.
class SpriteRenderer final : public Listed<SpriteRenderer> {
 public:
  enum class DrawMode {
    Simple,  // at the sprite's own size
    Sliced,  // at `size`, its middle stretched
    Tiled,   // at `size`, its middle repeated
  };

  Asset<Sprite> sprite;
  Color color;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1};
  Blend blend = Blend::Alpha;
  // Shared with meshes and particles; see MeshRenderer.
  int sortOrder = 0;
  // Faces the camera, however its object is turned.
  bool billboard = false;
  bool depthTest = true;

  void Describe(Fields& fields) override {
    fields("sprite", sprite);
    fields("color", color);
    fields("drawMode", drawMode);
    fields("size", size);
    fields("blend", blend);
    fields("sortOrder", sortOrder);
    fields("billboard", billboard);
    fields("depthTest", depthTest);
  }
};

}  // namespace zarvo
