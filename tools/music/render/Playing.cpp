/*
 * Turns written events into the sampled notes of a player, one for each pitch. Both functions draw
 * from the caller's dice, so the order of calls shapes the result.
 */
#include "music/render/Playing.h"

namespace zarvo::music {

float ForceOf(const Event& event, Dice& dice) {
  constexpr float kLean[] = {1.06f, 1.04f, 1.02f, 0.95f, 0.89f};
  // An accented event keeps its written force instead of the lean of its pulse.
  const float lean = event.accent ? 1 : kLean[static_cast<int>(event.pulse)];
  return std::min(1.0f, event.force * lean + static_cast<float>(dice.Spread(0.06)));
}

std::vector<SampledNote> Finger(std::span<const Event> events, const Hands& hands, Dice& dice) {
  constexpr double kLift = 0.018;  // the strings are damped for the next stroke
  constexpr double kDeadLength = 0.025;
  std::vector<SampledNote> notes;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& event = events[i];
    const int count = static_cast<int>(event.pitches.size());
    const bool isOpen = event.stroke == Stroke::Open;
    const bool isUpstroke = isOpen && event.pulse >= Pulse::Eighth && event.length < 0.3;
    const bool slidesOn = i + 1 < events.size() && events[i + 1].slide;
    // A third of the strum falls before the beat: six strings 3.5 ms apart spread over 17.5 ms and
    // start about 6 ms early.
    const double start = event.time + dice.Spread(hands.looseness) - hands.strum * (count - 1) / 3;

    SampledNote note{.patch = isOpen ? hands.open : hands.muted};
    const float force = ForceOf(event, dice) * (event.slide ? 0.9f : 1);
    if (event.bend) {
      note.glideFrom = -2;
      note.glideTime = std::min(0.22f, static_cast<float>(event.length) * 0.7f);
    } else if (event.slide && i > 0) {
      // A slide starts from the first pitch of the event before, at most an octave away.
      note.glideFrom = static_cast<float>(std::clamp(events[i - 1].pitches[0] - event.pitches[0], -12, 12));
      note.glideTime = 0.11f;
    }
    if (event.length > 0.35) note.vibrato = hands.vibrato;
    // A note that leads into a slide is not lifted, so no gap opens before it.
    double end = event.End() - (slidesOn ? 0 : kLift) + (count == 1 && isOpen ? hands.ring : 0);
    if (event.stroke == Stroke::Dead) end = event.time + kDeadLength;

    for (int string = 0; string < count; ++string) {
      const int index = isUpstroke ? count - 1 - string : string;
      note.key = event.pitches[index] + hands.shift;
      note.force = index < 3 ? force : 0.8f * force;  // the pick digs into the low strings
      note.time = start + string * hands.strum;
      // Late strings of a short chord could otherwise end before they begin.
      note.length = std::max(kDeadLength, end - note.time);
      // Taking the shift away again restores the written pitch.
      note.detune = hands.detune - hands.shift + static_cast<float>(dice.Spread(0.03));
      notes.push_back(note);
    }
  }
  return notes;
}

}  // namespace zarvo::music
