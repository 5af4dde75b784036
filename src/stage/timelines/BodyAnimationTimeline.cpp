/*
 * Reads a song's starting places by posing the band for a moment, and answers questions about
 * walking and the piano from the names of the clips that cover a given time.
 */
#include "stage/timelines/BodyAnimationTimeline.h"

#include "platform/anim/Animator.h"
#include "platform/timeline/PlayableDirector.h"

namespace zarvo {

std::vector<CharacterPosition> BodyAnimationTimeline::Init(PlayableDirector* director,
                                                           const BandAnimators& animators) {
  constexpr float kSampledAt = 0.1f;
  ScanTracks(director, animators);
  // Starting binds the tracks and lets UpdateTime through; without it the step below would do
  // nothing and the places read would be the old ones.
  StartTimeline();
  UpdateTime(kSampledAt);

  std::vector<CharacterPosition> positions;
  for (const AnimationControlTrack& track : Tracks()) {
    if (track.member != Define::CHARACTERS::UNKNOW)
      positions.push_back({track.member, track.animator->Object().LocalPosition()});
  }
  // Lets go of the animators again. As the timeline counts as started, it then waits until it is
  // armed with a delay.
  MyStop();
  return positions;
}

void BodyAnimationTimeline::SetPianoBound(bool bound) {
  for (const AnimationControlTrack& track : Tracks()) {
    // The piano's track belongs to no member but has an animator, which tells it from the other
    // UNKNOW tracks. In a venue without a piano nothing is found and nothing changes.
    if (track.member == Define::CHARACTERS::UNKNOW && track.animator) return SetBound(&track, bound);
  }
}

bool BodyAnimationTimeline::WillTavoPlayPiano(float offset) const {
  return HasClipAt(Define::CHARACTERS::TAVO_VELMANE, Define::PianoAnimName,
                   Director().CurrentTime() + offset);
}

bool BodyAnimationTimeline::IsMoving(Define::CHARACTERS member) const {
  return HasClipAt(member, Walking, Director().CurrentTime());
}

bool BodyAnimationTimeline::HasClipAt(Define::CHARACTERS member, std::string_view word, double time) const {
  const auto matches = [&](const TimelineClip& clip) {
    // The clip's name is lowered but the word is not, so the word must be given in lower case.
    return clip.Spans(time) && Contains(ToLower(clip.name), word);
  };
  return std::ranges::any_of(Tracks(), [&](const AnimationControlTrack& track) {
    return track.member == member && std::ranges::any_of(track.animTrack->clips, matches);
  });
}

}  // namespace zarvo
