#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Volume;

// From quality HIGH up, hands a venue's bloom to the master volume: the one of highest priority.
class PostFXController final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;

 private:
  Handle<Volume> _postFXVolume;
};

}  // namespace zarvo
