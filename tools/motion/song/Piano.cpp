/*
 * Turns the notes of the keys part into paths for the two wrists, and a pianist's stance back into
 * pressed keys. The two directions meet in the `Point` control and the wrist's offset from the
 * keys: PlayPiano adds the offset and PressKeys takes its height off again, so both must use the
 * same one.
 */
#include "motion/song/Playing.h"

namespace zarvo::motion {
namespace {

using enum Control;

constexpr int kKeyGroups = 8;
constexpr float kLowestPitch = 24, kHighestPitch = 100;
constexpr int kLowestOfTheRight = 55;
constexpr Vec3 kWristFromKeys(0, 0.065f, -0.11f);

struct Touching {
  float time, length, force, pitch;
};

// The notes that begin together are shared between the hands.
Pair<std::vector<Touching>> Share(const std::vector<music::Event>& events) {
  Pair<std::vector<Touching>> hands;
  for (const music::Event& event : events) {
    for (const int pitch : event.pitches) {
      std::vector<Touching>& hand = hands[pitch < kLowestOfTheRight ? Side::Left : Side::Right];
      const Touching touching{static_cast<float>(event.time), static_cast<float>(event.length), event.force,
                              static_cast<float>(pitch)};
      // Notes within 0.02 s of the chord's first share one touch, which keeps that first note's
      // time, length and force.
      if (hand.empty() || touching.time - hand.back().time > 0.02f) {
        hand.push_back(touching);
      } else {
        // Each further note pulls the hand halfway: 60, 64 and 67 give 62, then 64.5.
        hand.back().pitch = Lerp(hand.back().pitch, touching.pitch, 0.5f);
      }
    }
  }
  return hands;
}

}  // namespace

Gesture PlayPiano(const music::Score& score, const Bones& piano) {
  const Vec3 low = piano.Mark("LowKeyMark"), high = piano.Mark("HighKeyMark");
  const Pair<std::vector<Touching>> hands = Share(score.Events(music::Part::Keys));
  Gesture gesture;
  for (const Side side : kSides) {
    Track &point = gesture[{Point, side}], &fist = gesture[{Fist, side}];
    const Touching* before = nullptr;
    for (const Touching& touching : hands[side]) {
      Vec3 down =
          Lerp(low, high, (touching.pitch - kLowestPitch) / (kHighestPitch - kLowestPitch)) + kWristFromKeys;
      // The ranges keep the wrists at least 0.16 apart, so the hands do not collide in the middle.
      down.x = side == Side::Right ? std::clamp(down.x, 0.02f, 0.46f) : std::clamp(down.x, -0.46f, -0.14f);
      const float gap = before ? touching.time - before->time : 1, fall = std::min(gap * 0.4f, 0.1f);
      // The hand lets go when the note ends, or sooner if the next is near. With a gap of 0.2 s it
      // leaves at least 0.16 s ahead and starts to fall 0.08 s ahead.
      const float release =
          before ? std::min(before->time + before->length, touching.time - std::min(gap * 0.8f, 0.3f)) : 0;
      for (Track* track : {&point, &fist}) track->HoldUntil(release);
      point.Add(touching.time - fall,
                down + Vec3(0, 0.02f + std::min(gap * 0.2f, 0.11f) * touching.force, 0));
      fist.Add(touching.time - fall, 0.1f);
      point.Add(touching.time, down, Ease::In);
      fist.Add(touching.time, 0.32f, Ease::In);
      gesture.blows.push_back(touching.time);
      before = &touching;
    }
  }
  return gesture;
}

models::Pose PressKeys(const Bones& piano, const Stance& pianist) {
  models::Pose pose(piano.rig);
  const int lowest = piano.Node("keys0");
  // Relies on the key groups being consecutive nodes of the rig, starting at `keys0`.
  for (int group = lowest; group < lowest + kKeyGroups; ++group) {
    const Vec3 hinge = piano.rig[group].position;
    float pressed = 0;
    for (const Side side : kSides) {
      const Vec3 away = pianist[{Point, side}] - hinge;
      // A hand counts only when its touch is nearly full. The keys are fully down within 0.003 of
      // the wrist's playing height and up from 0.02; of two hands, the lower one decides.
      if (pianist.Number(Touch, side) > 0.95f && std::abs(away.x) < 0.09f)
        pressed = std::max(pressed, 1 - Smooth(0.003f, 0.02f, away.y - kWristFromKeys.y));
    }
    pose.Turn(group, {-5 * pressed, 0, 0});
  }
  return pose;
}

}  // namespace zarvo::motion
