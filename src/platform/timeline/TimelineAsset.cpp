/*
 * Reads timelines from data and works out how long they last and where a path leads at a given
 * time. A track's end includes its children, and the latest end among the tracks is the length of
 * a timeline that states none.
 */
#include "platform/timeline/TimelineAsset.h"

namespace zarvo {

void TimelineClip::Describe(Fields& fields) {
  fields("name", name);
  fields("start", start);
  fields.Required("end", end);
  fields("motion", motion);
  fields("offset", offset);
  fields("fade", fade);
}

void Read(const DataNode& node, PathKey& key) {
  Read(node[0], key.time);
  Read(node[1], key.position);
  Read(node[2], key.yaw);
}

void TimelineSignal::Describe(Fields& fields) {
  fields.Required("time", time);
  fields.Required("text", text);
}

float TimelineTrack::End() const {
  float end = std::max(curves.Length(), path.empty() ? 0 : path.back().time);
  for (const TimelineClip& clip : clips) end = std::max(end, clip.end);
  for (const TimelineSignal& signal : signals) end = std::max(end, signal.time);
  for (const TimelineTrack& child : children) end = std::max(end, child.End());
  return end;
}

PathKey TimelineTrack::PathAt(float time) const {
  // The path must be sorted by time and not empty, or the next line would read a key that is not
  // there. Before the first key and after the last, that key holds.
  const auto to = std::ranges::upper_bound(path, time, {}, &PathKey::time);
  if (to == path.begin()) return *to;
  const PathKey& from = to[-1];
  if (to == path.end()) return from;
  // `to` is later than `time` and `from` is not, so the divisor is above 0. Between keys at 2 and
  // 6, time 3 gives 0.25.
  const float t = (time - from.time) / (to->time - from.time);
  return {time, Lerp(from.position, to->position, t), Lerp(from.yaw, to->yaw, t)};
}

void TimelineTrack::Describe(Fields& fields) {
  fields("name", name);
  fields("clips", clips);
  fields("path", path);
  fields("relative", relative);
  fields("curves", curves);
  fields("signals", signals);
  fields("children", children);
}

float TimelineAsset::Duration() const {
  if (duration) return *duration;
  float end = 0;
  for (const TimelineTrack& track : tracks) end = std::max(end, track.End());
  return end;
}

void TimelineAsset::Describe(Fields& fields) {
  fields("duration", duration);
  fields("loop", loop);
  fields("tracks", tracks);
}

void Read(const DataNode& node, Asset<TimelineAsset>& timeline) {
  // Naming the template argument picks the general Read; without it the call would come back here.
  if (!node.IsTable()) return Read<TimelineAsset>(node, timeline);
  auto written = std::make_shared<TimelineAsset>();
  Fields::Fill(node, *written);
  timeline = std::move(written);
}

}  // namespace zarvo
