#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace zarvo::models {

// A node or a bone at rest, relative to its parent, which comes before it in the rig.
struct Node {
  std::string name;
  int parent = -1;
  bool isBone = false;
  Vec3 position;
  Quat rotation;
};
using Rig = std::vector<Node>;

// -1 for none.
int FindNode(const Rig& rig, std::string_view name);

// A rig being posed by a bake. It knows which properties were set, and only those get keys.
class Pose {
 public:
  struct Local {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    bool moved = false, turned = false, sized = false;
  };

  // At rest. The rig must outlive it.
  explicit Pose(const Rig& rig);

  // These count from the rest pose.
  void Turn(int node, Vec3 degrees);
  void Move(int node, Vec3 offset);
  void Size(int node, Vec3 scale);
  // Gives the node that rotation in the model's space.
  void Orient(int node, Quat rotation);
  // Bends the two bones above `end` so that it comes as near to `target` as they let it, with the
  // middle joint towards the direction `pole`. Both are in the model's space.
  void Reach(int end, Vec3 target, Vec3 pole);

  // Leaves the node as it is, but without keys.
  void Forget(int node) { locals_.at(node).moved = locals_[node].turned = locals_[node].sized = false; }

  const std::vector<Local>& Locals() const { return locals_; }
  // Node -1 is the model itself.
  Mat4 ToModel(int node) const;
  Vec3 Position(int node) const { return ToModel(node)[3]; }
  Quat Rotation(int node) const;

 private:
  // Turns the node by the shortest way so that `child` lies towards `point`.
  void Point(int node, int child, Vec3 point);

  const Rig* rig_;
  std::vector<Local> locals_;
};

}  // namespace zarvo::models
