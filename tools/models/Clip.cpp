/*
 * Turns whole poses, added at strictly rising times, into a channel of linear keys for each node
 * and property that some pose has set. ChannelOf walks the keys, replaces each ease by a few
 * straight stretches, folds runs of equal values and thins the rest if there is a tolerance.
 * Channels works this out anew on each call, until Renumber stores the result and drops the keys.
 */
#include "models/Clip.h"

#include <utility>

#include "models/language/Value.h"

namespace zarvo::models {
namespace {

constexpr float kSame = 1e-5f;

// The fractions of time and way between two keys that stand in for an ease.
std::vector<Vec2> StopsOf(Clip::Ease ease) {
  // Smooth follows 3t² - 2t³: at 0.3 the way is 0.27 - 0.054 = 0.216. In is t², and Out is the
  // same curve run backwards. Step holds the old value for 99% of the time and then jumps. Linear
  // needs no stop.
  switch (ease) {
    case Clip::Ease::Smooth:
      return {{0.12f, 0.04f}, {0.3f, 0.216f}, {0.7f, 0.784f}, {0.88f, 0.96f}};
    case Clip::Ease::In:
      return {{0.25f, 0.0625f}, {0.5f, 0.25f}, {0.75f, 0.5625f}};
    case Clip::Ease::Out:
      return {{0.25f, 0.4375f}, {0.5f, 0.75f}, {0.75f, 0.9375f}};
    case Clip::Ease::Step:
      return {{0.99f, 0}};
    default:
      return {};
  }
}

Vec4 ValueOf(const Pose::Local& local, Clip::Property property) {
  if (property == Clip::Property::Rotation)
    return {local.rotation.x, local.rotation.y, local.rotation.z, local.rotation.w};
  return {property == Clip::Property::Position ? local.position : local.scale, 0};
}

// Keeps halving each stretch at the key that is farthest from the line over it.
void Thin(Clip::Channel& channel, float tolerance) {
  // Bounds the work on a long, regular motion.
  constexpr std::size_t kLongestStretch = 256;
  const std::vector<float> times = std::exchange(channel.times, {});
  const std::vector<Vec4> values = std::exchange(channel.values, {});
  const auto keep = [&](std::size_t key) {
    channel.times.push_back(times[key]);
    channel.values.push_back(values[key]);
  };
  const auto thin = [&](const auto& self, std::size_t first, std::size_t last) -> void {
    std::size_t farthest = first;
    float most = tolerance;
    for (std::size_t key = first + 1; key < last; ++key) {
      const float t = (times[key] - times[first]) / (times[last] - times[first]);
      const float off = glm::distance(values[key], Lerp(values[first], values[last], t));
      if (off > most) most = off, farthest = key;
    }
    // The first key of a stretch is kept by now, so only its last is added. The left half goes
    // before the right, which keeps the times rising.
    if (farthest == first) return keep(last);
    self(self, first, farthest);
    self(self, farthest, last);
  };
  keep(0);
  for (std::size_t first = 0; first + 1 < times.size(); first += kLongestStretch)
    thin(thin, first, std::min(first + kLongestStretch, times.size() - 1));
}

}  // namespace

void Clip::AddKey(float time, const Pose& pose, Ease ease) { Add({time, pose.Locals(), ease}); }

void Clip::Close(float time, Ease ease) {
  if (keys_.empty()) throw Mistake("the clip has no key");
  Add({time, keys_.front().locals, ease});
}

void Clip::Add(Key key) {
  // Equal times are refused too, because Thin divides by the time between keys.
  if (key.time < 0 || (!keys_.empty() && key.time <= keys_.back().time))
    throw Mistake("keys must be in the order of their times");
  keys_.push_back(std::move(key));
}

void Clip::Renumber(const std::vector<int>& places) {
  // Must come before the keys are cleared, as Channels reads them. What an earlier call renumbered
  // is included and renumbered again.
  renumbered_ = Channels();
  keys_ = {};
  for (Channel& channel : renumbered_) channel.node = places.at(channel.node);
}

std::vector<Clip::Channel> Clip::Channels() const {
  constexpr std::pair<Property, bool Pose::Local::*> kProperties[] = {
      {Property::Position, &Pose::Local::moved},
      {Property::Rotation, &Pose::Local::turned},
      {Property::Scale, &Pose::Local::sized}};
  std::vector<Channel> channels = renumbered_;
  for (int node = 0; !keys_.empty() && node < std::ssize(keys_.front().locals); ++node) {
    for (const auto& [property, flag] : kProperties) {
      if (std::ranges::any_of(keys_, [node, flag = flag](const Key& key) { return key.locals[node].*flag; }))
        channels.push_back(ChannelOf(node, property));
    }
  }
  return channels;
}

Clip::Channel Clip::ChannelOf(int node, Property property) const {
  Channel channel{node, property};
  const auto add = [&channel](float time, Vec4 value) {
    const std::size_t count = channel.values.size();
    const auto same = [&](std::size_t back) {
      return glm::distance(channel.values[count - back], value) < kSame;
    };
    // A third equal value in a row only moves the last time on: 5 at times 0, 1 and 2 becomes keys
    // at 0 and 2. Both ends of the run stay, so the value still holds between them.
    if (count >= 2 && same(1) && same(2)) {
      channel.times.back() = time;
    } else {
      channel.times.push_back(time);
      channel.values.push_back(value);
    }
  };

  const bool turns = property == Property::Rotation;
  for (const Key& key : keys_) {
    Vec4 to = ValueOf(key.locals[node], property);
    if (!channel.times.empty()) {
      const Vec4 from = channel.values.back();
      const float start = channel.times.back();
      // q and -q are the same rotation; the sign nearer to the last value makes the line take the
      // short way round.
      if (turns && glm::dot(from, to) < 0) to = -to;
      for (const Vec2& stop : StopsOf(key.ease)) {
        const Vec4 between = Lerp(from, to, stop.y);
        add(Lerp(start, key.time, stop.x), turns ? glm::normalize(between) : between);
      }
    }
    add(key.time, to);
  }
  if (tolerance_ > 0) Thin(channel, tolerance_);
  return channel;
}

}  // namespace zarvo::models
