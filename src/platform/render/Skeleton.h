#pragma once

#include <bitset>
#include <unordered_map>

#include "platform/render/Listed.h"
#include "platform/render/Motion.h"

namespace zarvo {

// Lets motions pose the objects below it, by their names, and skinned meshes below it follow them.
// Posing is put off until a frame is drawn or Settle is called, so an unseen band costs nothing.
class Skeleton final : public Listed<Skeleton> {
 public:
  static constexpr std::size_t kMostBones = 256;
  // A set of this skeleton's bones.
  using Mask = std::bitset<kMostBones>;

  // Moves what the motion has keys for from its present pose towards that at `time`; a weight of 1
  // is all the way. Later calls lie over earlier ones. All else keeps its pose.
  void Apply(const Asset<Motion>& motion, float time, float weight = 1, const Mask& mask = Mask().set());
  // Likewise, but beneath all that Apply brings in this frame. For an animator's own state.
  void ApplyBeneath(const Asset<Motion>& motion, float time, float weight = 1);
  // Forgets what was applied and puts every bone back as it was at first.
  void Rest();
  // Brings the bones' objects up to date. Call it before reading where a bone is.
  void Settle();

  // Null for none.
  SceneObject* Bone(BoneId id);
  // That bone and all below it. This searches; keep the result.
  Mask MaskFrom(std::string_view bone);

 private:
  struct Layer {
    Asset<Motion> motion;
    float time, weight;
    Mask mask;
    std::int64_t frame;
    bool beneath;
  };

  struct BoneState {
    Handle<SceneObject> object;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
  };

  void Add(Layer layer);
  void FindBones();
  void AddBonesBelow(const SceneObject& top);

  std::vector<Layer> pending_;
  std::vector<BoneState> bones_;  // found on first use
  std::unordered_map<BoneId, std::size_t> indexOf_;
};

}  // namespace zarvo
