/*
 * Reads a member's rig from its parts file and looks up its bones once by name, so that posing
 * works with plain indices into `rig`. A missing bone ends the construction with a ContentError.
 * Props are appended after the bones, which leaves the indices found before them valid.
 */
#include "motion/rig/Figure.h"

#include "core/define/Tours.h"
#include "models/Interpreter.h"
#include "platform/base/Error.h"
#include "platform/base/Names.h"

namespace zarvo::motion {

Bones::Bones(const std::filesystem::path& content, std::string_view name) : name(name) {
  models::Interpreter interpreter(content / "parts");
  interpreter.RunFile(content / fmt::format("parts/band/{}Bones.parts", name));
  rig = std::move(interpreter.design.nodes);
}

int Bones::Node(std::string_view node) const {
  const int found = models::FindNode(rig, node);
  if (found < 0) throw ContentError(name, fmt::format("there is no bone or mark \"{}\"", node));
  return found;
}

Figure::Figure(const std::filesystem::path& content, Member who)
    : Bones(content, EnumName(who)), member(who) {
  hips = Node("hips"), spine = Node("spine"), chest = Node("chest"), neck = Node("neck"), head = Node("head");
  jaw = Node("jaw"), hair = Node("hair"), cape = Node("cape"), capetip = Node("capetip"),
  tails = Node("tails");
  for (const Side side : kSides) {
    const char* suffix = side == Side::Right ? "_R" : "_L";
    const auto sided = [&](std::string bone) { return Node(bone + suffix); };
    limbs[side] = {sided("shoulder"),   sided("upperarm"), sided("forearm"),  sided("hand"),
                   sided("thumb"),      sided("index"),    sided("indextip"), sided("fingers"),
                   sided("fingertips"), sided("GripMark"), sided("thigh"),    sided("shin"),
                   sided("foot"),       sided("eye"),      sided("brow")};
    sticks[side] = member == Member::Doral ? sided("stick") : -1;
  }
  // A bone's position is its offset from its parent, so the forearm's gives the length of the
  // upper arm and the hand's that of the forearm. The right side stands for both.
  const auto length = [this](int bone) { return glm::length(rig[bone].position); };
  armLength = length(limbs.right.forearm) + length(limbs.right.hand);
  legLength = length(limbs.right.shin) + length(limbs.right.foot);

  // The props are objects of Band/Props/, at the figure's root.
  const auto prop = [this](std::string object) {
    // A prop's index is that of the node just added, so it has to be read after the push.
    rig.push_back({.name = std::move(object)});
    return static_cast<int>(rig.size()) - 1;
  };
  guitar = HasGuitar() ? Node("guitar") : -1;
  microphone = member == Member::Tavo ? Node("microphone") : -1;
  lead = member == Member::Tavo ? prop("Lead") : -1;
  mug = member == Member::Ulvo ? prop("Mug") : -1;
  // The seats are numbered from 1 in their names but from 0 in `seats`; for the other members the
  // list stays empty.
  for (std::size_t i = 0; member == Member::Ulvo && i < Define::VENUE_SCENE.size(); ++i)
    seats.push_back(prop(fmt::format("Seat{}", i + 1)));
}

Stance Figure::AtEase() const {
  using enum Control;
  Stance stance;
  stance[Eyes] = Vec3(1);
  for (const Side side : kSides) {
    // The feet stand 6 cm further out than the hip joints, on the floor.
    stance[{Plant, side}] = {rig[limbs[side].thigh].position.x + Sign(side) * 0.06f, 0, 0};
    stance[{Heading, side}] = Vec3(Sign(side) * 12);
    // In arm lengths from the shoulder: the vector is about 0.96 long, so the arm hangs almost
    // straight.
    stance[{Hand, side}] = {0.25f, -0.92f, 0.12f};
    stance[{Fist, side}] = Vec3(0.3f);
  }
  return stance;
}

}  // namespace zarvo::motion
