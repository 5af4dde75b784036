/*
 * Renders one sung take in stereo. Events become notes with small random errors of time and pitch,
 * a throat picked by singer sings them, and two or three such renderings are panned and summed
 * before the shared effects run over the whole. All of them draw on the same dice, so the order of
 * the calls is part of the result.
 */
#include "music/audio/Effects.h"
#include "music/audio/Filter.h"
#include "music/audio/Singer.h"
#include "music/render/Playing.h"

namespace zarvo::music {
namespace {

// By Member.
constexpr Throat kThroats[] = {
    {.size = 1.0, .breath = 0.14, .vibrato = 0.25, .rasp = 0.3},
    {.size = 0.9, .breath = 0.1, .vibrato = 0.2, .rasp = 0.24},
    {.size = 1.04, .breath = 0.08, .vibrato = 0.38, .rasp = 0.14},
    {.size = 0.96, .breath = 0.06, .vibrato = 0.22, .rasp = 0.1},
};

Mono SingTake(const Take& take, Member member, double looseness, double detune, Dice& dice) {
  constexpr double kBreath = 0.02;
  std::vector<SungNote> notes;
  for (std::size_t i = 0; i < take.events.size(); ++i) {
    const Event& event = take.events[i];
    // A note that the next one follows within 10 ms, or overlaps, is drawn out by the looseness to
    // help cover the random shift of the starts. Before a longer gap it ends 20 ms early instead.
    const bool goesOn = i + 1 < take.events.size() && take.events[i + 1].time - event.End() < 0.01;
    notes.push_back({.time = event.time + dice.Spread(looseness),
                     .length = event.length + (goesOn ? looseness : -kBreath),
                     .pitch = event.pitches[0] + detune + dice.Spread(0.06),
                     .syllable = event.syllable,
                     .force = ForceOf(event, dice),
                     .glideTime = event.slide || event.bend ? 0.06 : 0.02,
                     .scoop = event.bend ? 2.5 : 0.8});
  }
  return Sing(notes, kThroats[static_cast<int>(member)], dice, take.seconds);
}

}  // namespace

Stereo PlayVoice(const Take& take, Dice& dice) {
  if (!take.sound.empty()) throw std::invalid_argument("a voice has no choice of sounds");
  Stereo out(Frames(take.seconds));
  if (take.part == Part::Harmony) {
    AddPanned(out, SingTake(take, Member::Kelm, 0.02, -0.05, dice), -0.6f);
    AddPanned(out, SingTake(take, Member::Ulvo, 0.02, 0.05, dice), 0.6f);
  } else {
    AddPanned(out, SingTake(take, take.singer, 0.008, 0, dice), 0);
    // Two quiet copies, 0.08 semitones sharp and flat, widen the voice around the centre.
    AddPanned(out, SingTake(take, take.singer, 0.02, 0.08, dice), 0.7f, Gain(-13));
    AddPanned(out, SingTake(take, take.singer, 0.02, -0.08, dice), -0.7f, Gain(-13));
  }
  Compress(out, {.threshold = -20, .ratio = 2.5, .attack = 0.008, .release = 0.1});
  Saturate(out, 0.35f);
  Equalize(out, {Filter::HighPass(120), Filter::HighShelf(5000, 3)});
  return out;
}

}  // namespace zarvo::music
