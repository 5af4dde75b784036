#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/base/Math.h"
#include "platform/base/Strings.h"

namespace zarvo {

class DataNode;

// A bone's name in the form in which frames look it up.
using BoneId = std::size_t;
inline BoneId BoneIdOf(std::string_view name) { return StringHash()(name); }

// A skeletal clip. It names its bones, so it plays on any skeleton that has them.
struct Motion {
  // The keys of one property of one bone.
  struct Channel {
    enum class Property { Position, Rotation, Scale };

    BoneId bone = 0;
    Property property = Property::Rotation;
    bool stepped = false;
    std::vector<float> times;  // ascending, and at least one
    std::vector<Vec4> values;  // a rotation as x, y, z, w

    // Before the first key and after the last, theirs.
    Vec4 At(float time) const;
  };

  std::string name;
  float length = 0;
  std::vector<Channel> channels;
};

// "Models/X#Clip".
void Read(const DataNode& node, Asset<Motion>& motion);

}  // namespace zarvo
