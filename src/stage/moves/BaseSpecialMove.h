#pragma once

#include "core/define/Band.h"
#include "platform/scene/Component.h"

namespace zarvo {

class PlayableDirector;

// One special move of one member.
class BaseSpecialMove : public Component {
 public:
  Define::SPECIALMOVE_ID_INDEX INDEX = Define::SPECIALMOVE_ID_INDEX::NONE;

  // Loads the move into that director, or for null into the one on its own object.
  virtual void Init(PlayableDirector* director) = 0;
  // Loads another move's timeline in its place.
  virtual void Reinit(Define::SPECIALMOVE_ID_INDEX id) = 0;
  virtual void MyReset() = 0;
  virtual void MyStop() = 0;

  void Describe(Fields& fields) override { fields.Required("INDEX", INDEX); }
  void OnEnable() override { Init(nullptr); }
};

}  // namespace zarvo
