/*
 * Implements the scene tree: ownership, order among siblings, active state, transforms and
 * components. Objects change parents through Detach and Adopt, and Adopt refreshes what depends on
 * the parent. World matrices are worked out on demand and kept until Moved marks them. Changes of
 * activity and destruction are handed to World.
 */
#include "platform/scene/SceneObject.h"

#include <stdexcept>

#include "platform/engine/Global.h"
#include "platform/scene/ComponentTypes.h"
#include "platform/scene/World.h"

namespace zarvo {
namespace {

SceneObject* NearestDescendant(const SceneObject& root, std::string_view name) {
  std::vector<const SceneObject*> queue{&root};
  // Breadth first, so a child is found before a grandchild of the same name; the root itself is
  // not matched.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->Children()) {
      if (child->Name() == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
  return Global<World>().ActiveScene().CreateChild(std::move(name));
}

SceneObject& SceneObject::CreateChild(std::string name) {
  auto child = std::make_unique<SceneObject>(std::move(name));
  child->layer_ = layer_;
  return Adopt(std::move(child));
}

void SceneObject::Destroy() { Global<World>().Doom(*this); }

void SceneObject::Persist() { SetParent(&Global<World>().Persistent()); }

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::SetParent(SceneObject* parent) {
  if (!parent) parent = &Global<World>().ActiveScene();
  // The walk starts at the new parent itself, so an object cannot be put under itself either.
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error(name_ + " cannot become its own descendant");
  }
  parent->Adopt(Detach());
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  // The world matrix and the active state both depend on the new parent.
  adopted.Moved();
  adopted.RefreshActive();
  return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  if (!parent_) throw std::logic_error(name_ + " is in no scene");
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Ownership is taken out first, since erasing a filled slot would delete this object.
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

int SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  // Clamped, so -1 means first. With A B C D, moving A to 2 gives B C A D, and moving D to 1 gives
  // A D B C; the others keep their order.
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (to < from) std::rotate(to, from, from + 1);
  if (to > from) std::rotate(from, from + 1, to + 1);
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  SceneObject* first = NearestDescendant(*this, path.substr(0, slash));
  // There is no second try: "A/B" is null when the nearest A has no B below it, even if a farther
  // A has one.
  return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  position_ = position;
  Moved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  Moved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Moved();
}

const Mat4& SceneObject::LocalToWorld() const {
  if (moved_) {
    // Builds translation * rotation * scale directly: the rotation's columns are scaled and the
    // last column holds the position.
    Mat4 local = glm::mat4_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(position_, 1);
    // Asking the parent brings the ancestors up to date too, so an unmarked object never lies
    // below a marked one. Moved relies on this to stop early.
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    moved_ = false;
  }
  return localToWorld_;
}

// Multiplies rotations alone, leaving scale out, rather than taking them from the matrix.
Quat SceneObject::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

void SceneObject::SetPosition(Vec3 position) {
  // The stored position is relative to the parent, so the world position is converted first.
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  // The position is subtracted first, so only rotation and scale are left for the 3x3 inverse.
  // That inverse needs a scale other than zero on each axis, here and in the ancestors.
  return glm::inverse(glm::mat3(LocalToWorld())) * (world - Position());
}

Component& SceneObject::AddComponent(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.create());
  // Object, type and order are filled in before World is given the component.
  component.object_ = this;
  component.type_ = &type;
  component.order_ = Global<ComponentTypes>().OrderOf(type);
  if (active_) Global<World>().Refresh(component);
  return component;
}

// With no parent the wanted state is inactive, whatever activeSelf_ says. World is called only
// when the wanted state differs from active_.
void SceneObject::RefreshActive() {
  // An object that is still being built never gets as far as the world, so any thread may build.
  if (active_ != (activeSelf_ && parent_ && parent_->active_)) Global<World>().SwitchTree(*this, !active_);
}

void SceneObject::Moved() {
  // The descendants of an object that is marked are all marked.
  if (moved_) return;
  moved_ = true;
  for (const auto& child : children_) child->Moved();
}

}  // namespace zarvo
