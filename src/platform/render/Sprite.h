#pragma once

#include "platform/render/Texture.h"

namespace zarvo {

class DataNode;
class Fields;

// A region of a texture, with what is needed to place and stretch it. As a resource it is the
// picture "X.png" together with the fields in "X.sprite.json", when there is such a file.
struct Sprite {
  static constexpr std::string_view kExtension = Texture::kExtension;
  static std::shared_ptr<Sprite> Load(AssetFile file);
  // The whole of a texture.
  static std::shared_ptr<Sprite> Of(Asset<Texture> texture);

  Asset<Texture> texture;
  // Left, bottom, width and height in pixels; all zeros for the whole texture.
  Vec4 region;
  // The left, bottom, right and top pixels that slicing does not stretch.
  Vec4 border;
  // The point that lies on its object, in fractions of its size.
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 100;

  Vec2 PixelSize() const { return region.z > 0 ? Vec2(region.z, region.w) : texture->Size(); }
  // In texture coordinates.
  Rect Uv() const;

  void Describe(Fields& fields);
};

// A resource path, or a table of a sprite's fields with "texture" or "renderTexture" among them.
void Read(const DataNode& node, Asset<Sprite>& sprite);

}  // namespace zarvo
