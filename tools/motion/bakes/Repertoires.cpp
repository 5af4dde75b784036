/*
 * Bakes what each member can do outside a particular song: his clips, his resting hands and his
 * special moves. A gesture becomes a take, the take a recording, and the recording a clip in a
 * motion file, with JSON that refers to it. Clips and resting hands go to a file of the member's
 * own, while the moves of the whole band share one, which is written once their names have been
 * checked.
 */
#include "core/define/Band.h"
#include "motion/bakes/Output.h"
#include "motion/gestures/Repertoire.h"
#include "motion/song/Playing.h"
#include "platform/base/Error.h"

namespace zarvo::motion {
namespace {

// With the two transitions and the orbit, a move has to fit in the ten seconds of a full meter.
constexpr float kShortestMove = 5, kLongestMove = 7;

// Each call starts again from the ready stance, so controls without a track keep their ready
// values. The function holds references to the repertoire and the gesture, so both must outlive
// the take.
Take TakeOf(const Repertoire& repertoire, const Gesture& gesture) {
  const auto stanceAt = [&](float time) {
    Stance stance = repertoire.ready;
    gesture.Lay(stance, time);
    return stance;
  };
  return {gesture.name, gesture.length, gesture.loop, stanceAt, gesture.blows};
}

// The arms, with the chest that they hang from and the guitar that they rest on.
bool IsOfTheHands(const Figure& figure, int node) {
  if (node == figure.chest || node == figure.guitar) return true;
  // Refused before the climb, which would accept it if it hung below a shoulder.
  if (node == figure.microphone) return false;
  for (; node >= 0; node = figure.rig[node].parent) {
    if (node == figure.limbs.right.shoulder || node == figure.limbs.left.shoulder) return true;
  }
  return false;
}

Json RestingHands(MotionFile& file, const Repertoire& repertoire) {
  const Figure& figure = repertoire.figure;
  const Take take = TakeOf(repertoire, repertoire.One(Use::Hands));
  Recording hands = Record(figure, take, [&figure](int node) { return IsOfTheHands(figure, node); });
  return TrackJson(TrackName(figure.member), file.Add(figure.rig, std::move(hands.clip)), take.length);
}

void BakeMove(const Folders& folders, MotionFile& file, const Repertoire& repertoire,
              const Gesture& gesture) {
  // Both ends are allowed: 5 and 7 pass, 7.1 is refused.
  if (gesture.length < kShortestMove || gesture.length > kLongestMove)
    throw ContentError(gesture.name,
                       fmt::format("a move lasts from {} to {} seconds", kShortestMove, kLongestMove));
  const Figure& figure = repertoire.figure;
  const Take take = TakeOf(repertoire, gesture);
  Recording move = Record(figure, take);
  Json track =
      TrackJson(TrackName(figure.member), file.Add(figure.rig, std::move(move.clip)), take.length, move.path);
  track["relative"] = true;
  // Sent shortly before the end: a move of 6 seconds signals at 5.95.
  const Json end = {{"time", Rounded(take.length - 0.05f)}, {"text", "end_specialMove"}};
  const Json signals = {{"name", "signals"}, {"signals", Json::array({end})}};
  WriteJson(folders, "SpecialMoves/" + gesture.name,
            {{"duration", Rounded(take.length)}, {"tracks", Json::array({track, signals})}});

  if (gesture.name != Define::SPECIALMOVE_STR_ID[Index(Define::SPECIALMOVE_ID_INDEX::TS11)]) return;
  const Bones piano(folders.content, "Piano");
  // The keys take their poses from the same stances as the body, so that keys and hands agree.
  const auto poseAt = [&](float time) { return PressKeys(piano, take.stanceAt(time)); };
  const std::string name = gesture.name + "_keys";
  const std::string keys =
      file.Add(piano.rig, Sample({.name = name, .length = take.length, .blows = take.blows}, poseAt));
  WriteJson(folders, "SpecialMoves/" + name,
            {{"tracks", Json::array({TrackJson("piano", keys, take.length)})}});
}

}  // namespace

void BakeRepertoires(const Folders& folders) {
  Json hands;
  float handsLength = 0;
  std::vector<std::string> moves;
  MotionFile moveFile("Band/Motions/SpecialMoves");
  for (const Member member : kMembers) {
    const Repertoire repertoire(folders.content, member);
    const Figure& figure = repertoire.figure;
    MotionFile file("Band/Motions/" + figure.name);
    for (const Gesture* clip : repertoire.For(Use::Clip))
      file.Add(figure.rig, Record(figure, TakeOf(repertoire, *clip)).clip);

    const float length = repertoire.One(Use::Hands).length;
    // The tracks share one looping timeline, so one length has to hold for them all. The first
    // member has nothing to be compared with.
    if (!hands.empty() && length != handsLength)
      throw ContentError(figure.name, "all resting hands must be equally long");
    handsLength = length;
    hands.push_back(RestingHands(file, repertoire));
    file.Write(folders);

    for (const Gesture* move : repertoire.For(Use::Move)) {
      BakeMove(folders, moveFile, repertoire, *move);
      moves.push_back(move->name);
    }
  }
  for (const std::string_view id : Define::SPECIALMOVE_STR_ID) {
    // A count other than one catches both a missing move and two gestures of the same name.
    if (std::ranges::count(moves, id) != 1)
      throw ContentError(id, "a special move needs one gesture with as=move");
  }
  moveFile.Write(folders);
  WriteJson(folders, "SongTimelinePrefabs/HAND_IDLE",
            PlayerJson("HandIdleAnimationTimeline", hands, handsLength, /*loop=*/true));
}

}  // namespace zarvo::motion
