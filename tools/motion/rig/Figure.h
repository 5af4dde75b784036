#pragma once

#include <filesystem>

#include "models/Pose.h"
#include "motion/rig/Stance.h"
#include "music/score/Score.h"

namespace zarvo::motion {

using music::Member;

// In the order of a timeline's tracks.
inline constexpr std::array kMembers = {Member::Tavo, Member::Kelm, Member::Ulvo, Member::Doral};

// A rig, of which bones and marks are asked for by name.
struct Bones {
  // Reads parts/band/<name>Bones.parts of the content folder.
  Bones(const std::filesystem::path& content, std::string_view name);

  // Throws ContentError when there is none.
  int Node(std::string_view node) const;
  // Where it is at rest.
  Vec3 Mark(std::string_view node) const { return models::Pose(rig).Position(Node(node)); }

  std::string name;
  models::Rig rig;
};

// A member's skeleton and the things that his motions show beside it.
struct Figure : Bones {
  Figure(const std::filesystem::path& content, Member who);

  // Standing with his arms hanging.
  Stance AtEase() const;
  bool HasGuitar() const { return member == Member::Kelm || member == Member::Ulvo; }

  struct Limbs {
    int shoulder, upperarm, forearm, hand, thumb, index, indextip, fingers, fingertips, grip;
    int thigh, shin, foot, eye, brow;
  };

  Member member;
  int hips, spine, chest, neck, head, jaw, hair, cape, capetip, tails;
  Pair<Limbs> limbs;
  float armLength, legLength;

  // -1 for those that he does not have.
  int guitar, microphone, lead, mug;
  Pair<int> sticks;
  std::vector<int> seats;
};

}  // namespace zarvo::motion
