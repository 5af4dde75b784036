#pragma once

#include <string_view>
#include <vector>

#include "stage/band/CharactersController.h"
#include "stage/timelines/BandTimeline.h"

namespace zarvo {

// A song's playing, walking and posing, and the keys of the venue's piano.
class BodyAnimationTimeline final : public BandTimeline {
 public:
  static constexpr std::string_view Walking = "walking";

  // Gives the places where the song has the members start, and ends stopped.
  std::vector<CharacterPosition> Init(PlayableDirector* director, const BandAnimators& animators);

  void SetPianoBound(bool bound);
  // Whether the vocalist sits at the piano that many seconds from now.
  bool WillTavoPlayPiano(float offset) const;
  bool IsMoving(Define::CHARACTERS member) const;

 private:
  bool HasClipAt(Define::CHARACTERS member, std::string_view word, double time) const;
};

}  // namespace zarvo
