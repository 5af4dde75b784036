/*
 * Poses the band from each song's baked timelines and measures bones and marks against the song's
 * score. The fixture loads the figures, the piano and the song's template, then hands the
 * animators to both timelines and starts them. A test calls PoseAt first and then reads places
 * through Bone or Where, which settle the skeleton before they answer. The studio test at the end
 * uses no timeline: it triggers each segment's state on an Animator and compares the hands.
 */
#include <fmt/core.h>

#include "app/GameComponents.h"
#include "core/define/Tours.h"
#include "music/score/Score.h"
#include "platform/anim/Animator.h"
#include "platform/base/Names.h"
#include "stage/timelines/SongTimeline.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using music::Drum;
using music::Part;

// The band on a bare stage, posed by one song's baked timelines.
class MotionsTest : public EngineTest, public testing::WithParamInterface<std::string_view> {
 protected:
  MotionsTest() {
    AddGameComponents(Global<ComponentTypes>());
    // The doubled braces come out as single ones, and the one plain pair takes the song's name.
    // The names given here are those by which the tests find the figures.
    stage = &LoadScene(fmt::format(R"({{"children": [
      {{"include": "Band/Kelm", "name": "Kelm", "Animator": {{}}}},
      {{"include": "Band/Doral", "name": "Doral", "Animator": {{}}}},
      {{"include": "Band/Tavo", "name": "Tavo", "Animator": {{}}}},
      {{"include": "Band/Ulvo", "name": "Ulvo", "Animator": {{}}}},
      {{"include": "Band/Piano.glb", "name": "Grand", "position": [-4.2, 0, -10], "rotation": [0, 135, 0], "Animator": {{}}}},
      {{"include": "SongTimelinePrefabs/{}"}}]}})",
                                   GetParam()));
    const auto of = [this](std::string_view name) { return stage->Find(name)->Get<Animator>(); };
    // Filled by position: the four members in this order, then the piano.
    const BandAnimators animators{{of("Kelm"), of("Doral"), of("Tavo"), of("Ulvo")}, of("Grand")};
    song = stage->GetInChildren<SongTimeline>();
    song->bodyTimeline->Init(nullptr, animators);
    song->lipTimeline->Init(nullptr, animators);
    song->bodyTimeline->StartTimeline();
    song->lipTimeline->StartTimeline();
  }

  // The body goes first. Updating it alone shuts the singer's mouth, as the test of the mouth
  // shows, so the lips must be laid over it afterwards.
  void PoseAt(double time) const {
    song->bodyTimeline->UpdateTime(static_cast<float>(time));
    song->lipTimeline->UpdateTime(static_cast<float>(time));
  }

  // The reference is to the live bone, so what it tells changes with the next PoseAt. To compare
  // two moments, keep the value that Where returns.
  const SceneObject& Bone(std::string_view figure, std::string_view bone) const {
    Skeleton& skeleton = *stage->Find(figure)->Get<Skeleton>();
    skeleton.Settle();
    return *skeleton.Bone(BoneIdOf(bone));
  }
  Vec3 Where(std::string_view figure, std::string_view bone) const { return Bone(figure, bone).Position(); }

  const music::Score score = music::LoadScore(fmt::format("{}/music/{}.score", CONTENT_SOURCES, GetParam()));
  SceneObject* stage;
  SongTimeline* song;
};

TEST_P(MotionsTest, AStickIsOnEachDrumAsItSoundsAndOffItJustBefore) {
  // A drum that is missing here is not checked at all. A crash may be struck on either of two
  // cymbals, so the nearer mark counts.
  const std::map<Drum, std::vector<std::string_view>> kMarks = {{Drum::Snare, {"SnareMark"}},
                                                                {Drum::HighTom, {"Tom1Mark"}},
                                                                {Drum::MidTom, {"Tom2Mark"}},
                                                                {Drum::FloorTom, {"Tom3Mark"}},
                                                                {Drum::Crash, {"Crash1Mark", "Crash2Mark"}}};
  const auto nearestTip = [this](const std::vector<std::string_view>& marks) {
    float nearest = 10;
    for (const std::string_view mark : marks) {
      for (const std::string_view tip : {"TipMark_R", "TipMark_L"})
        nearest = std::min(nearest, glm::distance(Where("Doral", tip), Where("Doral", mark)));
    }
    return nearest;
  };
  const std::vector<music::Event>& hits = score.Events(Part::Drums);
  for (const music::Event& hit : hits) {
    // He has two hands.
    const auto needsAHand = [&](const music::Event& other) {
      // The hit counts itself, so more than 2 means three or more marked drums at once. A snare
      // and a crash at 1.00 are both checked; with a floor tom at 1.01 as well, the count is 3 and
      // all of them are passed over.
      return std::abs(other.time - hit.time) < 0.02 && kMarks.contains(other.AsDrum());
    };
    if (!needsAHand(hit) || std::ranges::count_if(hits, needsAHand) > 2) continue;
    PoseAt(hit.time);
    const float onIt = nearestTip(kMarks.at(hit.AsDrum()));
    ASSERT_LT(onIt, 0.06f) << EnumName(hit.AsDrum()) << " at " << hit.time;
    // Only accented crashes must show the stick coming from a distance. Hits in the first 0.1 are
    // left out, which also keeps the earlier pose from falling before time zero.
    if (hit.time < 0.1 || !hit.accent || hit.AsDrum() != Drum::Crash) continue;
    PoseAt(hit.time - 0.06);
    ASSERT_GT(nearestTip(kMarks.at(hit.AsDrum())), 0.06f) << "before " << hit.time;
  }
}

TEST_P(MotionsTest, FeetDoNotSlideAndEveryoneKeepsToHisGround) {
  constexpr double kStep = 0.1;
  // Two opposite corners of each ground, in x and z. The drummer has no entry and is not tested
  // here.
  const std::map<std::string_view, Rect> kGrounds = {{"Kelm", {{-5, -16}, {-2, -13.5f}}},
                                                     {"Tavo", {{-1.2f, -16}, {1.2f, -13.5f}}},
                                                     {"Ulvo", {{2, -16}, {5, -13.5f}}}};
  for (const auto& [member, ground] : kGrounds) {
    for (const std::string_view foot : {"foot_R", "foot_L"}) {
      std::optional<Vec3> planted;
      for (double time = 0; time < score.Length(); time += kStep) {
        PoseAt(time);
        const Vec3 place = stage->Find(member)->Position(), ankle = Where(member, foot);
        // In a song with piano he has to walk to the bench, which lies outside his ground.
        const bool mayLeave = member == "Tavo" && score.HasPiano();
        ASSERT_TRUE(mayLeave || ground.Contains({place.x, place.z})) << member << " at " << time;
        ASSERT_GT(ankle.y, 0.07f) << member << " at " << time;

        // A foot is flat when its ankle is low and its own y axis is within about 2.6 degrees of
        // upright. Only then must it stay in place.
        const bool flat = ankle.y < 0.1f && (Bone(member, foot).Rotation() * Vec3(0, 1, 0)).y > 0.999f;
        ASSERT_TRUE(!flat || !planted || glm::distance(ankle, *planted) < 0.03f) << member << " at " << time;
        // Keeps the place where the foot first came down, not the last sample, so that a slow
        // slide adds up: at 0.02 a step the second step is 0.04 away and fails. Lifting the foot
        // forgets the place.
        planted = flat ? std::optional(planted.value_or(ankle)) : std::nullopt;
      }
    }
  }
}

TEST_P(MotionsTest, TheSingersMouthIsOpenOnHisNotesAndShutWithoutItsTrack) {
  const std::string_view singer = EnumName(score.singer);
  const auto opening = [&] { return ToEuler(Bone(singer, "jaw").LocalRotation()).x; };
  for (const music::Event& note : score.Events(Part::Voice)) {
    // The look comes 0.12 into the note, so a short note could be closing by then.
    if (note.length < 0.3) continue;
    PoseAt(note.time + 0.12);
    ASSERT_GT(opening(), 6) << note.time;
    if (singer == "Tavo" && !score.HasPiano()) {
      ASSERT_LT(glm::distance(Where("Tavo", "MicrophoneMark"), Where("Tavo", "MouthMark")), 0.12f)
          << note.time;
    }
    // Moves the body to the same moment without the lips, which must leave the jaw shut. This
    // proves that the opening came from the lip track.
    song->bodyTimeline->UpdateTime(static_cast<float>(note.time + 0.12));
    ASSERT_LT(opening(), 0.1f);
  }
}

TEST_P(MotionsTest, InAPianoPassageTavoSitsOnTheBenchAndAKeyIsDownOnEachNote) {
  int played = 0;
  for (const music::Event& note : score.Events(Part::Keys)) {
    PoseAt(note.time);
    // Both answers must be yes, so notes near the edge of a piano passage, where he may still be
    // sitting down or getting up, are not judged.
    if (!song->bodyTimeline->WillTavoPlayPiano(-0.1f) || !song->bodyTimeline->WillTavoPlayPiano(0.7f))
      continue;
    ++played;
    ASSERT_LT(glm::distance(Where("Tavo", "hips"), Where("Grand", "SeatMark")), 0.16f) << note.time;
    // A pressed group turns to a negative x, so the minimum over the eight groups finds the one
    // furthest down, and 0 stands for none.
    float lowest = 0;
    for (int group = 0; group < 8; ++group)
      lowest = std::min(lowest, ToEuler(Bone("Grand", fmt::format("keys{}", group)).LocalRotation()).x);
    ASSERT_LT(lowest, -3) << note.time;
  }
  // Works both ways: a song with piano must have had at least one note judged, and a song without
  // it none.
  EXPECT_EQ(played > 0, score.HasPiano());
}

INSTANTIATE_TEST_SUITE_P(Songs, MotionsTest, testing::ValuesIn(Define::SONG_NAME),
                         [](const auto& song) { return std::string(song.param); });

using StudioMotionsTest = EngineTest;

TEST_F(StudioMotionsTest, EverySegmentHasATurnOfItsOwn) {
  AddGameComponents(Global<ComponentTypes>());
  SceneObject& studio = LoadScene(R"({"children": [
    {"include": "Band/Studio/Kelm", "name": "GUITAR"}, {"include": "Band/Studio/Doral", "name": "DRUMS"},
    {"include": "Band/Studio/Tavo", "name": "VOCAL"}, {"include": "Band/Studio/Ulvo", "name": "BASS"}]})");
  // Segments sung by a guest, whose trigger goes to the figure of the guest's own instrument.
  const std::map<std::string, std::string> kGuests = {{"VOCAL_(KELM)", "GUITAR"}, {"VOCAL_(DORAL)", "DRUMS"}};
  std::set<float> poses;
  for (const auto& file : std::filesystem::directory_iterator(BakedContent() + "/Resources/SFX/Segments")) {
    // The size of the literal includes its terminating null, 13 in all, which makes up for the
    // underscore after SEGMENT. With a code of four characters, ABCD_SEGMENT_BASS leaves BASS; a
    // code of another length would cut in the wrong place.
    const std::string segment = file.path().stem(), part = segment.substr(std::size("CODE_SEGMENT"));
    SceneObject& member = *studio.Find(kGuests.contains(part) ? kGuests.at(part) : part);
    member.Get<Animator>()->SetTrigger(segment);
    RunFor(1);
    EXPECT_EQ(member.Get<Animator>()->CurrentState(), segment);
    member.Get<Skeleton>()->Settle();
    // One number stands for the whole pose. Two segments with the same pose fall together in the
    // set and leave it short of the count below, as does a missing file.
    poses.insert(member.Find("hand_L")->Position().y + member.Find("hand_R")->Position().x);
  }
  EXPECT_EQ(poses.size(), 4 * Define::SONG_NAME.size() + kGuests.size());
}

}  // namespace
}  // namespace zarvo
