/*
 * Turns keyed data into values that are written to an object or a component's field as time
 * passes. Read checks and stores the keys, but leaves it to a link to call Bind, which resolves
 * the path to a target. Apply then works out the value for a time and writes it, keeping the other
 * numbers where the curve moves a single channel.
 */
#include "platform/anim/Curve.h"

#include <fmt/core.h>

namespace zarvo {
namespace {

// A switch, a number, a colour or a short vector, as four numbers.
Vec4 ReadValue(const DataNode& node) {
  if (node.IsBool()) return Vec4(node.Bool() ? 1.0f : 0.0f);
  if (node.IsNumber()) return Vec4(static_cast<float>(node.Number()));
  if (node.IsText() || !node[0].IsNumber()) {
    Color color;
    Read(node, color);
    return color.ToVec4();
  }
  if (node.ListSize() > 4) node.Fail("expected at most 4 numbers");
  // Numbers that are not given stay 1: a list of 0.2 and 0.4 becomes 0.2, 0.4, 1, 1.
  Vec4 value(1);
  for (std::size_t i = 0; i < node.ListSize(); ++i) Read(node[i], value[static_cast<int>(i)]);
  return value;
}

}  // namespace

void Curve::Apply(float time) const {
  if (!object_) return;
  const Vec4 value = ValueAt(time);
  switch (target_) {
    case Target::Position:
      return object_->SetLocalPosition(Merged(object_->LocalPosition(), value));
    case Target::Rotation:
      return object_->SetLocalEulerAngles(Merged(object_->LocalEulerAngles(), value));
    case Target::Scale:
      return object_->SetLocalScale(Merged(object_->LocalScale(), value));
    case Target::Active:
      return object_->SetActive(value.x != 0);
    case Target::Enabled:
      return component_->SetEnabled(value.x != 0);
    case Target::Field:
      if (field_.flag) *field_.flag = value.x != 0;
      for (int i = 0; i < std::ssize(field_.numbers); ++i) {
        // A key with a single number fills all four, so value[i] is that number whichever channel
        // is chosen.
        if (channel_ < 0 || channel_ == i) field_.numbers[i] = value[i];
      }
      return component_->OnAnimated();
  }
}

Vec4 Curve::ValueAt(float time) const {
  // Finds the first key later than time, so the division below is not by 0, and of two keys at one
  // time the later counts. With 10 at second 1 and 20 at second 3, second 1.5 is a quarter of the
  // way, which is 12.5 if linear. Read has made sure that there is a key.
  const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (to == keys_.begin()) return to->value;
  const Key& from = to[-1];
  if (to == keys_.end()) return from.value;
  return Lerp(from.value, to->value, Eased(to->ease, (time - from.time) / (to->time - from.time)));
}

Vec3 Curve::Merged(Vec3 current, Vec4 value) const {
  if (channel_ < 0) return Vec3(value);
  current[channel_] = value.x;
  return current;
}

void Curve::Bind(const Place& place, std::string_view path) {
  const std::size_t colon = path.rfind(':');
  const std::string_view objectName = colon == path.npos ? "." : path.substr(0, colon);
  // Without a colon, npos + 1 wraps to 0 and the whole path is split.
  std::vector<std::string_view> words = Split(path.substr(colon + 1), '.');
  if (const std::size_t letter = std::string_view("xyzwrgba").find(words.back());
      words.size() > 1 && words.back().size() == 1 && letter != path.npos) {
    // Both xyzw and rgba count from 0 to 3: g is found at 5, which gives 1.
    channel_ = static_cast<int>(letter % 4);
    words.pop_back();
  }
  object_ = &place.FindObject(objectName);

  if (words.size() == 1 && channel_ < 3) {
    constexpr std::array kNames = {"position", "rotation", "scale", "active"};
    const auto name = std::ranges::find(kNames, words[0]);
    // The names must stand in the order of the first values of Target.
    target_ = static_cast<Target>(name - kNames.begin());
    if (name != kNames.end()) return;
  } else if (words.size() == 2) {
    component_ = &place.FindComponent(fmt::format("{}:{}", objectName, words[0]));
    field_ = Fields::Find(*component_, words[1]);
    target_ = words[1] == "enabled" ? Target::Enabled : Target::Field;
    // The field must have a number at the chosen channel, or at least one if all are moved.
    if (target_ == Target::Enabled || field_.flag || std::ssize(field_.numbers) > std::max(channel_, 0))
      return;
  }
  place.Fail("this names nothing that can be animated");
}

void Read(const DataNode& node, Curve& curve) {
  if (node.ListSize() == 0) node.Fail("a curve needs a key");
  for (std::size_t i = 0; i < node.ListSize(); ++i) {
    const DataNode entry = node[i];
    Curve::Key key{.value = ReadValue(entry[1]), .ease = entry[1].IsBool() ? Ease::Step : Ease::Linear};
    Read(entry[0], key.time);
    if (entry.ListSize() > 2) Read(entry[2], key.ease);
    // Length is the time of the key before. Equal times are let through and make a jump.
    if (i > 0 && key.time < curve.Length()) entry.Fail("keys must be in the order of their times");
    curve.keys_.push_back(key);
  }
  // The link refers to the curve itself, which must stay where it is until the link has been
  // called.
  node.GetLinks().Add(
      node, [&curve, path = std::string(node.Key())](const Place& place) { curve.Bind(place, path); });
}

void Curves::Apply(float time) const {
  for (const Curve& curve : curves_) curve.Apply(time);
}

void Read(const DataNode& node, Curves& curves) {
  // Sized once before reading, since growing in the loop would move curves that links already
  // refer to.
  curves.curves_.resize(node.TableSize());
  for (std::size_t i = 0; i < curves.curves_.size(); ++i) {
    Read(node[i], curves.curves_[i]);
    curves.length_ = std::max(curves.length_, curves.curves_[i].Length());
  }
}

}  // namespace zarvo
