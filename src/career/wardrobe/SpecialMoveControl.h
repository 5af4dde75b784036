#pragma once

#include <array>
#include <string_view>

#include "core/define/Band.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Animator;
class PlayableDirector;

// Previews one special move at a time in the fitting room, over and over.
class SpecialMoveControl final : public Component {
 public:
  // Plays the member's player of that name on his model; without one nothing plays.
  void Play(Define::COSTUME_CHAR member, std::string_view nameItem, Animator& model);
  // Gives the model back to its animator, on its spot.
  void Stop();
  // Null while nothing plays.
  const PlayableDirector* Playing() const { return director; }

  void Describe(Fields& fields) override;
  void LateUpdate() override;

 private:
  void Rewind();

  // The children of each are that member's players.
  std::array<Handle<SceneObject>, Define::kMemberCount> specialMoves;
  Handle<PlayableDirector> piano;  // on the piano itself
  // Its states make room for what is shown: "Member", "Leaps", "Piano" and "Drums".
  Handle<Animator> floor_;

  Handle<PlayableDirector> director;
  Handle<Animator> model_;
  float rested_ = 0;  // seconds since the move's end
};

}  // namespace zarvo
