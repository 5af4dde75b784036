/*
 * Makes sprites from pictures or from data tables, and works out their texture coordinates.
 */
#include "platform/render/Sprite.h"

#include "platform/data/DataFile.h"

namespace zarvo {

std::shared_ptr<Sprite> Sprite::Load(AssetFile file) {
  const std::string path = file.name.substr(0, file.name.size() - kExtension.size());
  std::shared_ptr<Sprite> sprite = Of(Resources::Load<Texture>(path));
  if (const std::string details = path + ".sprite.json"; Resources::Exists(details))
    DataFile::Load(Resources::Read(details))->ReadInto(*sprite);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Of(Asset<Texture> texture) {
  return std::make_shared<Sprite>(Sprite{.texture = std::move(texture)});
}

Rect Sprite::Uv() const {
  const Vec2 corner(region.x, region.y);
  // A region of 32, 0, 32, 64 in a texture of 128 by 64 runs from (0.25, 0) to (0.5, 1).
  return {corner / texture->Size(), (corner + PixelSize()) / texture->Size()};
}

void Sprite::Describe(Fields& fields) {
  Asset<RenderTexture> drawn;
  fields("texture", texture);
  fields("renderTexture", drawn);
  // When the fields name both, the render texture wins.
  if (drawn) texture = drawn;
  fields("region", region);
  fields("border", border);
  fields("pivot", pivot);
  fields("pixelsPerUnit", pixelsPerUnit);
}

void Read(const DataNode& node, Asset<Sprite>& sprite) {
  // Naming the template argument picks the general template; a plain call would come back to this
  // overload.
  if (!node.IsTable()) return Read<Sprite>(node, sprite);
  Sprite record;
  Fields::Fill(node, record);
  if (!record.texture) node.Fail("a sprite needs a texture");
  sprite = std::make_shared<Sprite>(std::move(record));
}

}  // namespace zarvo
