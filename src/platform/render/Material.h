#pragma once

#include <vector>

#include "platform/render/Texture.h"

namespace zarvo {

class DataNode;
class Fields;

enum class Shader {
  Lit,          // lit at the vertices, which is cheap and suits small faces
  LitPerPixel,  // for floors and walls on which a spot light should draw a round pool
  Unlit,
};

enum class Blend { Opaque, Alpha, Additive };

// How a surface is drawn. Its colour is the product of the vertex colour, the palette entry of the
// vertex's slot, `color`, the texture and the renderer's colour. See docs/content/rendering.md.
struct Material {
  static constexpr std::string_view kExtension = ".json";
  static constexpr std::size_t kPaletteSize = 15;
  static std::shared_ptr<Material> Load(AssetFile file);

  Shader shader = Shader::Lit;
  Blend blend = Blend::Opaque;
  Color color;
  // The colours of slots 1 and up. A slot with no opacity is not drawn; one beyond the end is white.
  std::vector<Color> palette;
  Asset<Texture> texture;
  Vec2 tiling{1};
  Vec2 scroll;  // textures a second
  // Added, whatever the light.
  Color emissive{0, 0, 0};
  // How much of the atmosphere's rim light it catches.
  float rim = 1;
  // Above 0 the surface fades where it turns from the eye, the sooner the higher: for light beams.
  float edgeFade = 0;
  bool fog = true;
  bool doubleSided = false;
  bool depthTest = true;

  void Describe(Fields& fields);
};

// A resource path, or a table of a material's fields.
void Read(const DataNode& node, Asset<Material>& material);

}  // namespace zarvo
