/*
 * Holds a place, turn and scale for each node relative to its parent, starting from the rig at
 * rest. ToModel and Rotation climb the parents on every call, so a change to a node at once
 * carries all below it. The rig is held by pointer and must outlive the pose.
 */
#include "models/Pose.h"

#include "models/language/Value.h"

namespace zarvo::models {

int FindNode(const Rig& rig, std::string_view name) {
  const auto found = std::ranges::find(rig, name, &Node::name);
  return found != rig.end() ? static_cast<int>(found - rig.begin()) : -1;
}

Pose::Pose(const Rig& rig) : rig_(&rig) {
  for (const Node& node : rig) locals_.push_back({node.position, node.rotation});
}

void Pose::Turn(int node, Vec3 degrees) {
  // Counts from the rest rotation, so a second turn replaces the first instead of adding to it.
  locals_.at(node).rotation = (*rig_)[node].rotation * FromEuler(degrees);
  locals_[node].turned = true;
}

void Pose::Move(int node, Vec3 offset) {
  locals_.at(node).position = (*rig_)[node].position + offset;
  locals_[node].moved = true;
}

void Pose::Size(int node, Vec3 scale) {
  locals_.at(node).scale = scale;
  locals_[node].sized = true;
}

void Pose::Orient(int node, Quat rotation) {
  // Solved against the parent as it is now, so parents must be posed first.
  locals_.at(node).rotation = glm::normalize(glm::inverse(Rotation(rig_->at(node).parent)) * rotation);
  locals_[node].turned = true;
}

void Pose::Reach(int end, Vec3 target, Vec3 pole) {
  constexpr float kTiny = 1e-4f;
  const int middle = rig_->at(end).parent;
  const int top = middle < 0 ? -1 : (*rig_)[middle].parent;
  if (top < 0) throw Mistake((*rig_)[end].name + " needs two bones above it to reach");
  // Both bones start from rest, so earlier turns do not affect the result.
  Turn(top, {});
  Turn(middle, {});

  const Vec3 start = Position(top);
  const float upper = glm::distance(start, Position(middle)),
              lower = glm::distance(Position(middle), Position(end));
  if (std::min({upper, lower, glm::distance(start, target)}) < kTiny) return;
  const Vec3 line = glm::normalize(target - start);
  // Keeps the triangle possible: a target too far away gives a straight limb that points at it.
  const float span = std::clamp(glm::distance(start, target), std::abs(upper - lower) + kTiny, upper + lower);
  // The law of cosines: bones of 3 and 4 over a span of 5 give 18 / 10 = 1.8 along the line, and
  // the joint √(9 - 3.24) = 2.4 beside it.
  const float along = (span * span + upper * upper - lower * lower) / (2 * span);
  const Vec3 aside = LookRotation(line, pole) * Vec3(0, 1, 0);
  // The upper bone goes first, because turning it moves the joint that the lower one starts from.
  Point(top, middle, start + line * along + aside * std::sqrt(std::max(upper * upper - along * along, 0.0f)));
  Point(middle, end, target);
}

Mat4 Pose::ToModel(int node) const {
  if (node < 0) return Mat4(1);
  const Local& own = locals_.at(node);
  Mat4 local = glm::mat4_cast(own.rotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= own.scale[axis];
  local[3] = Vec4(own.position, 1);
  return ToModel((*rig_)[node].parent) * local;
}

Quat Pose::Rotation(int node) const {
  return node < 0 ? Quat() : Rotation((*rig_)[node].parent) * locals_.at(node).rotation;
}

void Pose::Point(int node, int child, Vec3 point) {
  const Vec3 origin = Position(node);
  Orient(node,
         Quat(glm::normalize(Position(child) - origin), glm::normalize(point - origin)) * Rotation(node));
}

}  // namespace zarvo::models
