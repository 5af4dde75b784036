#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Handle.h"

namespace zarvo {

struct Blueprint;

// A named node of the scene tree, with a place in space and the components that give it behaviour.
// Its parent owns it. Each loaded scene is one object, so top-level objects have a parent too.
class SceneObject final : public Living {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();

  // A new, active object at the top of the active scene.
  static SceneObject& Create(std::string name);
  SceneObject& CreateChild(std::string name);
  // Disables and destroys the object and all below it at the end of the frame. It steps no more.
  void Destroy();
  bool IsDoomed() const { return doomed_; }
  // Moves the object out of its scene, so that it lasts until the engine ends.
  void Persist();

  const std::string& Name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Components wake and are enabled or disabled before SetActive returns.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  // Active itself, like all its ancestors, and in a loaded scene.
  bool IsActive() const { return active_; }

  SceneObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  // Becomes the last child of `parent`, or of the active scene for null, keeping its local pose.
  void SetParent(SceneObject* parent);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  int SiblingIndex() const;
  // Beyond the end means last.
  void SetSiblingIndex(int index);
  // The nearest descendant of that name; "A/B" is the nearest B below the nearest A. Null for none.
  SceneObject* Find(std::string_view path) const;

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  const Mat4& LocalToWorld() const;
  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const;
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(Vec3 world) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // On an active object the component wakes before this returns.
  Component& AddComponent(const ComponentType& type);
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(kComponentType<T>));
  }

  // The lookups take a component class, a base class or an interface, and find inactive ones too.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren() const {
    T* found = doomed_ ? nullptr : Get<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }

  // Visits every T on this object and below it, parents first.
  template <class T, class Visit>
  void ForEach(Visit&& visit, bool activeChildrenOnly = false) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      if (T* match = dynamic_cast<T*>(components_[i].get())) visit(*match);
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
      if (children_[i]->activeSelf_ || !activeChildrenOnly)
        children_[i]->ForEach<T>(visit, activeChildrenOnly);
    }
  }

 private:
  friend class ObjectBuilder;
  friend class Routines;
  friend class World;

  std::unique_ptr<SceneObject> Detach();
  void RefreshActive();
  void Moved();

  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Blueprint> blueprint_;  // null for an object made in code

  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  mutable Mat4 localToWorld_;
  mutable bool moved_ = true;

  int layer_ = 0;
  std::uint32_t deactivations_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool doomed_ = false;
};

}  // namespace zarvo
