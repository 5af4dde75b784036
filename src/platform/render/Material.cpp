/*
 * Fills materials from data: Describe names the fields, and Read takes either a table written in
 * place or a reference to a material kept elsewhere.
 */
#include "platform/render/Material.h"

#include "platform/data/DataFile.h"

namespace zarvo {
namespace {

// The palette as a field, which refuses more colours than the shaders hold.
struct PaletteField {
  std::vector<Color>& colors;

  friend void Read(const DataNode& node, PaletteField& field) {
    if (node.ListSize() > Material::kPaletteSize) node.Fail("a palette has at most 15 colours");
    zarvo::Read(node, field.colors);
  }
};

}  // namespace

std::shared_ptr<Material> Material::Load(AssetFile file) {
  return DataAsset<Material>::Load(std::move(file));
}

void Material::Describe(Fields& fields) {
  Asset<RenderTexture> drawn;
  fields("shader", shader);
  fields("blend", blend);
  fields("color", color);
  PaletteField paletteField{palette};
  fields("palette", paletteField);
  fields("texture", texture);
  fields("renderTexture", drawn);
  // Both names fill the one texture. A render texture wins when both are given; without one,
  // `texture` stays as it was read.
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
  // The record is filled before it is assigned, so an exception on the way leaves `material` as it
  // was. Each table makes a material of its own.
  Material record;
  Fields::Fill(node, record);
  material = std::make_shared<Material>(std::move(record));
}

}  // namespace zarvo
