/*
 * Turns a list of drum strokes into keys for one hand: where its stick aims, how high it is lifted
 * and when the blows fall. The first stroke is treated as if a whole second led up to it.
 */
#include "motion/gestures/Strokes.h"

namespace zarvo::motion {

void AddStrokes(Gesture& gesture, Side side, std::span<const Stroke> strokes) {
  constexpr float kFall = 0.11f, kHover = 0.16f;
  Track &spot = gesture[{Control::Spot, side}], &raise = gesture[{Control::Raise, side}];
  const Stroke* before = nullptr;
  for (const Stroke& stroke : strokes) {
    const float gap = before ? stroke.time - before->time : 1;
    // With 0.1 s and 0.5 m since the last stroke, a height of 0.6 is cut to 0.22 by the gap, but
    // the way asks for 0.35, which wins.
    const float way = before ? glm::distance(before->point, stroke.point) : 0;
    // On its way to another drum a stick clears those between.
    const float height = std::max(std::min(stroke.height, gap * 2.2f), std::min(way * 0.7f, 0.4f));
    if (gap > 0.75f) {
      raise.Add(stroke.time - gap + 0.2f, 0.34f, Ease::Out);
      raise.Add(stroke.time - gap + 0.4f, kHover);
      raise.HoldUntil(stroke.time - 0.36f);
    }
    raise.Add(stroke.time - std::min(kFall, gap * 0.45f), height, gap > 0.75f ? Ease::Flow : Ease::Out);
    raise.Add(stroke.time, 0.0f, Ease::In);

    // The stick leaves the last drum after 15% of the gap or later, and is over the next one just
    // before the blow, so that it lands from above.
    spot.HoldUntil(stroke.time - std::min(gap * 0.85f, 0.5f));
    spot.Add(stroke.time - std::min(gap * 0.15f, 0.06f), stroke.point);
    spot.Add(stroke.time, stroke.point);
    gesture.blows.push_back(stroke.time);
    before = &stroke;
  }
  if (before) raise.Add(before->time + 0.25f, 0.3f, Ease::Out);
}

}  // namespace zarvo::motion
