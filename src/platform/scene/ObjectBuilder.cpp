/*
 * Builds an object tree from a blueprint in two passes. BuildTree makes the objects, applies their
 * settings and gathers references in links_; then Build or Copy follows these, when all names can
 * be found. A builder serves one tree, so its links never mix with another's.
 */
#include "platform/scene/ObjectBuilder.h"

#include <stdexcept>

#include "platform/scene/ComponentTypes.h"
#include "platform/scene/LayerMask.h"

namespace zarvo {
namespace {

// A component's own fields and the switch that every component has.
struct ComponentRecord {
  // References, so that filling the record writes into the component itself.
  Component& component;
  bool& enabled;

  void Describe(Fields& fields) {
    fields("enabled", enabled);
    component.Describe(fields);
  }
};

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::Build(std::shared_ptr<const Blueprint> blueprint) {
  ObjectBuilder builder;
  std::unique_ptr<SceneObject> object = builder.BuildTree(std::move(blueprint), /*layer=*/0);
  builder.links_.FollowAll();
  return object;
}

std::unique_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& original) {
  if (!original.blueprint_)
    throw std::logic_error(original.Name() + " was made in code and cannot be copied");
  ObjectBuilder builder;
  std::unique_ptr<SceneObject> copy = builder.BuildTree(original.blueprint_, original.layer_);
  // Lends the copy the original's parent, without making it a child there, so that searches can
  // climb out of the copy. It is taken back before the caller gets the copy, which is then free to
  // be adopted.
  copy->parent_ = original.parent_;
  builder.links_.FollowAll();
  copy->parent_ = nullptr;
  return copy;
}

std::unique_ptr<SceneObject> ObjectBuilder::BuildTree(std::shared_ptr<const Blueprint> blueprint, int layer) {
  auto object = std::make_unique<SceneObject>(blueprint->name);
  object->layer_ = layer;
  // Links files a reference under the object set last. The settings therefore come before the
  // children, whose BuildTree calls set their own objects and take over the layer that the
  // settings chose.
  links_.SetObject(*object);
  const DataNode settings(*blueprint->settings, blueprint->where, &links_);
  for (std::size_t i = 0; i < settings.TableSize(); ++i) ApplySetting(settings[i], *object);

  for (const auto& child : blueprint->children) object->Adopt(BuildTree(child, object->layer_));
  // Kept for Copy, and moved only now because the settings and children above are read through it.
  object->blueprint_ = std::move(blueprint);
  return object;
}

void ObjectBuilder::ApplySetting(const DataNode& setting, SceneObject& object) {
  const std::string_view key = setting.Key();
  // Written straight to the field: the object has no parent yet, and Adopt works out later whether
  // it is active.
  if (key == "active") return Read(setting, object.activeSelf_);
  if (key == "position") return Read(setting, object.position_);
  if (key == "scale") return Read(setting, object.scale_);
  if (key == "layer") return object.SetLayer(ReadLayer(setting));
  if (key == "rotation") {
    Vec3 degrees;
    Read(setting, degrees);
    return object.SetLocalEulerAngles(degrees);
  }

  const ComponentType* type = Global<ComponentTypes>().Find(key);
  if (!type) setting.Fail("there is no such component");
  Component& component = object.AddComponent(*type);
  ComponentRecord record{component, component.enabled_};
  Fields::Fill(setting, record);
}

}  // namespace zarvo
