#pragma once

#include "models/Pose.h"

namespace zarvo::models {

// A skeletal clip being baked: whole poses at ascending times.
class Clip {
 public:
  // How the pose gets from the key before to this one.
  enum class Ease { Linear, Smooth, In, Out, Step };
  enum class Property { Position, Rotation, Scale };

  struct Channel {
    int node;
    Property property;
    std::vector<float> times;
    std::vector<Vec4> values;  // a rotation as x, y, z, w
  };

  // A key is left out when the line between its neighbours passes within `tolerance` of it.
  explicit Clip(std::string name, float tolerance = 0) : name_(std::move(name)), tolerance_(tolerance) {}

  const std::string& Name() const { return name_; }
  // Throws Mistake unless the time is after that of the key before.
  void AddKey(float time, const Pose& pose, Ease ease = Ease::Linear);
  // Ends the clip on its first pose.
  void Close(float time, Ease ease);

  // Makes it a clip of another rig, in which node i of its own is node `places[i]`. No key may follow.
  void Renumber(const std::vector<int>& places);

  // Linear keys for each property that any pose has set, without those that change nothing.
  std::vector<Channel> Channels() const;

 private:
  struct Key {
    float time;
    std::vector<Pose::Local> locals;
    Ease ease;
  };

  void Add(Key key);
  Channel ChannelOf(int node, Property property) const;

  std::string name_;
  float tolerance_;
  std::vector<Key> keys_;
  std::vector<Channel> renumbered_;  // in place of the keys
};

}  // namespace zarvo::models
