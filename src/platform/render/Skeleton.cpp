/*
 * Poses named objects from motion clips. Apply and ApplyBeneath only queue layers through Add.
 * Settle finds the bones if need be, blends the queued layers in order onto the objects' present
 * pose and empties the queue. As each blend starts from the pose that the one before it left, the
 * order of the queue matters.
 */
#include "platform/render/Skeleton.h"

namespace zarvo {
namespace {

constexpr std::size_t kMostPending = 16;

void Blend(SceneObject& bone, Motion::Channel::Property property, Vec4 value, float weight) {
  switch (property) {
    case Motion::Channel::Property::Position:
      return bone.SetLocalPosition(Lerp(bone.LocalPosition(), Vec3(value), weight));
    case Motion::Channel::Property::Scale:
      return bone.SetLocalScale(Lerp(bone.LocalScale(), Vec3(value), weight));
    case Motion::Channel::Property::Rotation:
      const Quat turn(value.w, Vec3(value));
      return bone.SetLocalRotation(
          glm::normalize(weight < 1 ? glm::slerp(bone.LocalRotation(), turn, weight) : turn));
  }
}

}  // namespace

void Skeleton::Apply(const Asset<Motion>& motion, float time, float weight, const Mask& mask) {
  Add({motion, time, Clamp01(weight), mask, Time::Frame(), /*beneath=*/false});
}

void Skeleton::ApplyBeneath(const Asset<Motion>& motion, float time, float weight) {
  Add({motion, time, Clamp01(weight), Mask().set(), Time::Frame(), /*beneath=*/true});
}

void Skeleton::Add(Layer layer) {
  if (!layer.motion || layer.weight == 0) return;
  // A layer takes the place of those of the same motion that it hides, and of an earlier frame's blend.
  std::erase_if(pending_, [&layer](const Layer& old) {
    // From an earlier frame, a layer stays only if it had full weight and the new one is partial:
    // 1 and then 0.5 keeps both, and the next frame's 0.5 replaces only the earlier 0.5. So
    // partial weights do not pile up while nothing is settled.
    return old.motion == layer.motion && old.mask == layer.mask &&
           (old.frame < layer.frame ? layer.weight == 1 || old.weight < 1
                                    : layer.weight == 1 && old.beneath == layer.beneath);
  });
  // Makes room by applying the queue early; the new layer then blends over the result.
  if (pending_.size() == kMostPending) Settle();
  pending_.reserve(kMostPending);
  const auto above = std::ranges::find_if(pending_, [&layer](const Layer& old) {
    return layer.beneath && !old.beneath && old.frame == layer.frame;
  });
  pending_.insert(above, std::move(layer));
}

void Skeleton::Rest() {
  pending_.clear();
  for (const BoneState& bone : bones_) {
    if (!bone.object) continue;
    bone.object->SetLocalPosition(bone.restPosition);
    bone.object->SetLocalRotation(bone.restRotation);
    bone.object->SetLocalScale(bone.restScale);
  }
}

void Skeleton::Settle() {
  // Must come before any blending, as it also records the pose that Rest brings back.
  FindBones();
  for (const Layer& layer : pending_) {
    for (const Motion::Channel& channel : layer.motion->channels) {
      const auto found = indexOf_.find(channel.bone);
      if (found == indexOf_.end() || !layer.mask[found->second]) continue;
      if (SceneObject* bone = bones_[found->second].object)
        Blend(*bone, channel.property, channel.At(layer.time), layer.weight);
    }
  }
  pending_.clear();
}

SceneObject* Skeleton::Bone(BoneId id) {
  FindBones();
  const auto found = indexOf_.find(id);
  return found != indexOf_.end() ? bones_[found->second].object.Get() : nullptr;
}

Skeleton::Mask Skeleton::MaskFrom(std::string_view bone) {
  const SceneObject* top = Bone(BoneIdOf(bone));
  Mask mask;
  for (std::size_t i = 0; top && i < bones_.size(); ++i) {
    for (const SceneObject* above = bones_[i].object; above && !mask[i]; above = above->Parent())
      mask[i] = above == top;
  }
  return mask;
}

void Skeleton::FindBones() {
  if (bones_.empty()) AddBonesBelow(Object());
}

void Skeleton::AddBonesBelow(const SceneObject& top) {
  for (const auto& child : top.Children()) {
    // The limit is tested first, so that no name maps to an index outside the mask. Of several
    // objects with one name, the first found is the bone, and parents are visited before their
    // children.
    if (bones_.size() < kMostBones && indexOf_.try_emplace(BoneIdOf(child->Name()), bones_.size()).second)
      bones_.push_back({child.get(), child->LocalPosition(), child->LocalRotation(), child->LocalScale()});
    // An object with a Skeleton of its own is still a bone here, but what lies below it is not.
    if (!child->Get<Skeleton>()) AddBonesBelow(*child);
  }
}

}  // namespace zarvo
