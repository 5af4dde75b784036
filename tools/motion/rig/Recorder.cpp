/*
 * Samples a take into a clip of poses and a coarse path for the figure's object. The path is made
 * first, so that each pose is solved against the very root that will carry it. Hair, cloth and
 * cymbals carry state between samples, so these run in rising order of time, and a loop is run
 * twice to let that state settle.
 */
#include "motion/rig/Recorder.h"

#include "motion/rig/FollowThrough.h"
#include "motion/rig/Puppet.h"
#include "platform/base/Error.h"

namespace zarvo::motion {
namespace {

constexpr float kFrame = 1.0f / 40;
constexpr float kPathStep = 8 * kFrame;
// In metres, and for rotations in half radians: a quarter of a degree.
constexpr float kTolerance = 0.002f;
constexpr float kMostShortfall = 0.025f;

// Frames at an even 40 per second, with each blow added at its exact time. Frames within 4 ms of a
// blow give way to it: a blow at 0.101 s replaces the frame at 0.1. The end of the take is treated
// like a blow, so the last moment is the full length.
std::vector<float> Moments(const Take& take) {
  constexpr float kNear = 0.004f;
  std::vector<float> blows = take.blows;
  std::erase_if(blows, [&take](float time) { return time < kNear || time > take.length - kNear; });
  blows.push_back(take.length);
  std::ranges::sort(blows);

  std::vector<float> moments;
  int frame = 0;
  for (const float blow : blows) {
    for (float time; (time = static_cast<float>(frame) * kFrame) < blow + kNear; ++frame) {
      if (time < blow - kNear) moments.push_back(time);
    }
    if (moments.empty() || blow > moments.back() + 1e-3f) moments.push_back(blow);
  }
  return moments;
}

std::vector<PathKey> PathOf(const Take& take) {
  const auto same = [](const Place& a, const Place& b) { return a.position == b.position && a.yaw == b.yaw; };
  std::vector<PathKey> path;
  // Goes on to the first step at or after the end: a take of 0.9 s gets a last key at 1.0, with
  // the stance of 0.9. The path thus covers each moment sampled.
  for (int step = 0; static_cast<float>(step - 1) * kPathStep < take.length; ++step) {
    const float time = static_cast<float>(step) * kPathStep;
    const Stance stance = take.stanceAt(std::min(time, take.length));
    // In whole millimetres and degrees, as the timeline is written.
    const Place place{glm::round(stance[Control::Travel] * 1000.0f) / 1000.0f,
                      std::round(stance.Number(Control::Facing))};
    // In a row of equal places only the first and last key are needed. Exact comparison works
    // because the places are rounded.
    if (path.size() >= 2 && same(place, path.back().place) && same(place, path.end()[-2].place))
      path.pop_back();
    path.push_back({time, place});
  }
  // A figure that never leaves the origin has no path at all, which PlaceOn takes as the origin.
  if (std::ranges::all_of(path, [&same](const PathKey& key) { return same(key.place, {}); })) path.clear();
  return path;
}

Place PlaceOn(const std::vector<PathKey>& path, float time) {
  if (path.empty()) return {};
  // The first key is at 0, so for times from 0 on there is one before `to`.
  const auto to = std::ranges::upper_bound(path, time, {}, &PathKey::time);
  if (to == path.end()) return path.back().place;
  const PathKey& from = to[-1];
  const float t = (time - from.time) / (to->time - from.time);
  return {Lerp(from.place.position, to->place.position, t), Lerp(from.place.yaw, to->place.yaw, t)};
}

// How far the lids are open. Each member blinks in a rhythm of his own, and nobody in the first two seconds.
float Blink(Member member, float time) {
  const float period = 2.9f + 0.37f * static_cast<float>(member), count = std::floor(time / period);
  // For a member numbered 0, the first blink is at 2.4 s and the second near 5.4. The lids are
  // shut for 25 ms either side of it and fully open from 90 ms.
  const float moment = count * period + 2.4f + 0.3f * std::sin(count * 12.9f);
  return Smooth(0.025f, 0.09f, std::abs(time - moment));
}

}  // namespace

models::Clip Sample(const Take& take, const std::function<models::Pose(float)>& poseAt) {
  models::Clip clip(take.name, kTolerance);
  for (const float time : Moments(take)) clip.AddKey(time, poseAt(time));
  return clip;
}

Recording Record(const Figure& figure, const Take& take, const std::function<bool(int)>& only) {
  const std::vector<PathKey> path = PathOf(take);
  FollowThrough followThrough(figure);
  float before = 0;
  const auto poseAt = [&](float time) {
    Stance stance = take.stanceAt(time);
    // No blink falls in the last 0.2 s, so the eyes are not caught half shut at the end.
    if (time < take.length - 0.2f) stance[Control::Eyes] *= Blink(figure.member, time);
    const Place root = PlaceOn(path, time);
    auto [pose, shortfall] = Solve(figure, stance, root);
    if (shortfall > kMostShortfall) {
      throw ContentError(take.name,
                         fmt::format("at {:.2f} s {}'s arm is {:.2f} m too short for his instrument", time,
                                     figure.name, shortfall));
    }
    // When the second lap starts, time jumps back from the end to 0; the max makes that a step of
    // no length.
    followThrough.Step(std::max(time - before, 0.0f), stance, root, pose);
    before = time;
    for (int node = 0; only && node < std::ssize(figure.rig); ++node) {
      // Nodes that `only` turns down are dropped last, as the steps before need the whole pose.
      if (!only(node)) pose.Forget(node);
    }
    return std::move(pose);
  };
  // A lap beforehand leaves hair and cloth swinging as the end of the loop does.
  if (take.loop) Sample(take, poseAt);
  // Uses the same `followThrough` and `before` as the lap above, whose clip is thrown away.
  return {Sample(take, poseAt), path};
}

}  // namespace zarvo::motion
