#pragma once

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "motion/bakes/Bakes.h"
#include "motion/gestures/Gesture.h"
#include "motion/rig/Recorder.h"

namespace zarvo::motion {

using Json = nlohmann::ordered_json;

// Clips of several rigs on their way into one file.
class MotionFile {
 public:
  explicit MotionFile(std::string resource) : resource_(std::move(resource)) {}

  // Gives the name by which data files play it.
  std::string Add(const models::Rig& rig, models::Clip clip);
  void Write(const Folders& folders) const;

 private:
  std::string resource_;
  models::Rig rig_;  // every name that any clip has; nothing reads its places
  std::vector<models::Clip> clips_;
};

// To the millisecond or millimetre.
double Rounded(float number);

Json ClipJson(std::string_view name, Span span);
// A track that plays one motion from its start.
Json TrackJson(std::string_view name, const std::string& motion, float length,
               const std::vector<PathKey>& path = {});
// An object that plays those tracks with a component of that type.
Json PlayerJson(std::string_view type, Json tracks, float length, bool loop = false);
// "tavo" for Tavo.
std::string TrackName(Member member);

void WriteJson(const Folders& folders, std::string_view resource, const Json& json);

}  // namespace zarvo::motion
