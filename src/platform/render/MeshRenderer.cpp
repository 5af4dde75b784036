/*
 * Names the data fields that fill a renderer and each of its copies; a copy has a colour and sway
 * of its own.
 */
#include "platform/render/MeshRenderer.h"

namespace zarvo {

void MeshRenderer::Copy::Describe(Fields& fields) {
  fields("position", position);
  fields("heading", heading);
  fields("scale", scale);
  fields("color", color);
  fields("sway", sway);
}

void MeshRenderer::Describe(Fields& fields) {
  fields("mesh", mesh);
  fields("material", material);
  fields("color", color);
  fields("sortOrder", sortOrder);
  fields("sway", sway);
  fields("copies", copies);
}

}  // namespace zarvo
