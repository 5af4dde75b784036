#pragma once

#include <string>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/data/DataFile.h"
#include "platform/render/Motion.h"

namespace zarvo {

// A named span of a track, which may play a skeletal clip.
struct TimelineClip {
  std::string name;
  float start = 0;
  float end = 0;
  Asset<Motion> motion;
  float offset = 0;  // the time in the motion at `start`
  float fade = 0;    // seconds over which it takes over from the pose before it

  bool Spans(double time) const { return start <= time && time < end; }
  void Describe(Fields& fields);
};

// Where a track's object stands at one moment.
struct PathKey {
  float time = 0;
  Vec3 position;
  float yaw = 0;
};

void Read(const DataNode& node, PathKey& key);

struct TimelineSignal {
  float time = 0;
  std::string text;

  void Describe(Fields& fields);
};

// A signal track when it has signals, and an animation track otherwise.
struct TimelineTrack {
  std::string name;
  std::vector<TimelineClip> clips;
  std::vector<PathKey> path;
  bool relative = false;
  Curves curves;
  std::vector<TimelineSignal> signals;
  // Tracks that lie over this one and share its binding.
  std::vector<TimelineTrack> children;

  bool IsSignalTrack() const { return !signals.empty(); }
  float End() const;
  // The place on a path that has keys; between two of them it runs straight.
  PathKey PathAt(float time) const;
  void Describe(Fields& fields);
};

// What a PlayableDirector plays. The format is described in docs/content/stage.md.
struct TimelineAsset : DataAsset<TimelineAsset> {
  std::optional<float> duration;
  bool loop = false;
  std::vector<TimelineTrack> tracks;

  float Duration() const;
  void Describe(Fields& fields);
};

// A resource path, or the timeline itself.
void Read(const DataNode& node, Asset<TimelineAsset>& timeline);

}  // namespace zarvo
