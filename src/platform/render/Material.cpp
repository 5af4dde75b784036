#include "platform/render/Material.h"

#include "platform/data/DataFile.h"

namespace zarvo {

std::shared_ptr<Material> Material::Load(AssetFile file) {
  return DataAsset<Material>::Load(std::move(file));
}

void Material::Describe(Fields& fields) {
  Asset<RenderTexture> drawn;
  fields("shader", shader);
  fields("blend", blend);
  fields("color", color);
  fields("palette", palette);
  fields("texture", texture);
  fields("renderTexture", drawn);
  if (drawn) texture = drawn;
  fields("tiling", tiling);
  fields("scroll", scroll);
  fields("emissive", emissive);
  fields("rim", rim);
  fields("edgeFade", edgeFade);
  fields("fog", fog);
  fields("doubleSided", doubleSided);
  fields("depthTest", depthTest);
}

void Read(const DataNode& node, Asset<Material>& material) {
  if (!node.IsTable()) return Read<Material>(node, material);
  Material record;
  Fields::Fill(node, record);
  material = std::make_shared<Material>(std::move(record));
}

}  // namespace zarvo
