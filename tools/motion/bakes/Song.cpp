/*
 * Bakes one song into a motion file and a JSON file with two timelines, one for bodies and one for
 * lips. A performer made from the score gives each member's stance at any time, and both his clips
 * are sampled from it. The piano's keys are sampled from Tavo's performer and join the body
 * timeline as its last track. The motion file is written after the loop, when it holds every clip.
 */
#include "motion/bakes/Output.h"
#include "motion/rig/Puppet.h"
#include "motion/song/Performer.h"

namespace zarvo::motion {
namespace {

// The body keeps the mouth shut, so that it is shut whenever the lips are unbound.
Json BodyTrack(MotionFile& file, const Figure& figure, const Performer& performer, float length) {
  const auto silent = [&performer](float time) {
    Stance stance = performer.At(time);
    stance[Control::Jaw] = {};
    return stance;
  };
  const std::string name = TrackName(figure.member);
  Recording body = Record(figure, {name, length, /*loop=*/false, silent, performer.Blows()});
  Json track = TrackJson(name, file.Add(figure.rig, std::move(body.clip)), length, body.path);
  if (const Staging* plan = performer.Plan()) {
    for (const Span& walk : plan->route.Walks()) {
      // A walk that begins once the song is over is left out; one that begins earlier keeps its
      // whole span.
      if (walk.start < length) track["clips"].push_back(ClipJson("walking", walk));
    }
    for (const Span& seated : plan->Seated()) track["clips"].push_back(ClipJson("piano", seated));
  }
  return track;
}

Json LipTrack(MotionFile& file, const Figure& figure, const Performer& performer, float length) {
  const std::string name = TrackName(figure.member);
  const auto poseAt = [&](float time) {
    models::Pose pose(figure.rig);
    // Only the jaw is turned, in proportion to its control: 0.5 opens it by half of kJawOpening.
    pose.Turn(figure.jaw, {kJawOpening * performer.At(time).Number(Control::Jaw), 0, 0});
    return pose;
  };
  // The suffix keeps the clip apart from the body's in the same file.
  return TrackJson(name, file.Add(figure.rig, Sample({name + "_lips", length}, poseAt)), length);
}

Json PianoTrack(MotionFile& file, const Bones& piano, const Performer& tavo, float length) {
  const Take take{.name = "piano", .length = length, .blows = tavo.Blows()};
  const auto poseAt = [&](float time) { return PressKeys(piano, tavo.At(time)); };
  return TrackJson("piano", file.Add(piano.rig, Sample(take, poseAt)), length);
}

}  // namespace

void BakeSong(const Folders& folders, std::string_view code) {
  const music::Score score = music::LoadScore(folders.Score(code));
  const auto length = static_cast<float>(score.Length());
  const Bones piano(folders.content, "Piano");
  MotionFile file(fmt::format("Band/Motions/{}", code));
  Json body, lips, keys;
  for (const Member member : kMembers) {
    const Repertoire repertoire(folders.content, member);
    const Performer performer(score, repertoire, piano, Performer::Where::Stage, SungEvents(score, member));
    body.push_back(BodyTrack(file, repertoire.figure, performer, length));
    lips.push_back(LipTrack(file, repertoire.figure, performer, length));
    if (member == Member::Tavo) keys = PianoTrack(file, piano, performer, length);
  }
  body.push_back(keys);

  file.Write(folders);
  // The first entry names the two players that follow as children, so the names must agree.
  WriteJson(
      folders, fmt::format("SongTimelinePrefabs/{}", code),
      {{"SongTimeline", {{"bodyTimeline", "BodyAnimationTimeline"}, {"lipTimeline", "LipAnimationTimeline"}}},
       {"children", Json::array({PlayerJson("BodyAnimationTimeline", body, length),
                                 PlayerJson("LipAnimationTimeline", lips, length)})}});
}

}  // namespace zarvo::motion
