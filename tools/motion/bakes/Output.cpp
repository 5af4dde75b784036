/*
 * Gathers motion clips into binary glTF files and builds the JSON that plays them. MotionFile::Add
 * returns the name of a clip, which TrackJson puts into a track; PlayerJson wraps the tracks in an
 * object, and WriteJson stores it below the resources folder.
 */
#include "motion/bakes/Output.h"

#include "models/output/Glb.h"
#include "platform/base/Files.h"
#include "platform/base/Names.h"
#include "platform/base/Strings.h"

namespace zarvo::motion {

// Nodes are matched by name, so rigs that share a name share a node. If the file has A and B, a
// rig of B and C gets the places 1 and 2.
std::string MotionFile::Add(const models::Rig& rig, models::Clip clip) {
  std::vector<int> places;
  for (const models::Node& node : rig) {
    if (models::FindNode(rig_, node.name) < 0) rig_.push_back({.name = node.name});
    places.push_back(models::FindNode(rig_, node.name));
  }
  clip.Renumber(places);
  return resource_ + "#" + clips_.emplace_back(std::move(clip)).Name();
}

void MotionFile::Write(const Folders& folders) const {
  // Without faces, the file holds just nodes and animations.
  WriteFile(folders.resources / (resource_ + ".glb"), models::ToGlb({.nodes = rig_, .clips = clips_}));
}

// Widened before rounding, so that the JSON shows 0.1 and not the float's long tail.
double Rounded(float number) { return std::round(static_cast<double>(number) * 1000) / 1000; }

Json ClipJson(std::string_view name, Span span) {
  return {{"name", name}, {"start", Rounded(span.start)}, {"end", Rounded(span.end)}};
}

Json TrackJson(std::string_view name, const std::string& motion, float length,
               const std::vector<PathKey>& path) {
  Json clip = ClipJson("song", {0, length});
  clip["motion"] = motion;
  Json track = {{"name", name}, {"clips", Json::array({clip})}};
  // An empty path adds no "path" key at all, since the first push creates it.
  for (const auto& [time, place] : path) {
    const Json position = {Rounded(place.position.x), Rounded(place.position.y), Rounded(place.position.z)};
    track["path"].push_back({Rounded(time), position, Rounded(place.yaw)});
  }
  return track;
}

Json PlayerJson(std::string_view type, Json tracks, float length, bool loop) {
  const Json timeline = {{"duration", Rounded(length)}, {"loop", loop}, {"tracks", std::move(tracks)}};
  // The type serves both as the object's name and as the key of its component.
  return {{"name", type}, {"PlayableDirector", Json::object()}, {type, {{"timelineAsset", timeline}}}};
}

std::string TrackName(Member member) { return ToLower(EnumName(member)); }

void WriteJson(const Folders& folders, std::string_view resource, const Json& json) {
  WriteFile(folders.resources / fmt::format("{}.json", resource), json.dump() + "\n");
}

}  // namespace zarvo::motion
