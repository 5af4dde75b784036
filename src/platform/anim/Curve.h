#pragma once

#include <vector>

#include "platform/anim/Ease.h"
#include "platform/scene/Component.h"

namespace zarvo {

// Keyed values over time, bound to the place of an object or to a field of a component.
class Curve {
 public:
  float Length() const { return keys_.back().time; }
  // Writes the value at that time; before the first key and after the last, theirs.
  void Apply(float time) const;

  // The node's key names what is moved.
  friend void Read(const DataNode& node, Curve& curve);

 private:
  enum class Target { Position, Rotation, Scale, Active, Enabled, Field };

  struct Key {
    float time = 0;
    Vec4 value;
    Ease ease = Ease::Linear;  // on the way to this key
  };

  void Bind(const Place& place, std::string_view path);
  Vec4 ValueAt(float time) const;
  // `current` with the numbers that this curve moves replaced.
  Vec3 Merged(Vec3 current, Vec4 value) const;

  std::vector<Key> keys_;
  Target target_ = Target::Field;
  Handle<SceneObject> object_;
  Handle<Component> component_;
  FieldAddress field_;
  int channel_ = -1;  // the one number that it moves, or -1 for all
};

// A table of curves that play together.
class Curves {
 public:
  float Length() const { return length_; }
  void Apply(float time) const;

  friend void Read(const DataNode& node, Curves& curves);

 private:
  std::vector<Curve> curves_;
  float length_ = 0;
};

}  // namespace zarvo
