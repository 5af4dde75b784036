/*
 * Plans where one member stands, walks and sits during a song. PlanStaging goes through the
 * sections in order, eight bars at a time, and offers each stretch to Planner::Stroll, while
 * passages at the piano go to VisitPiano and take precedence. Both add walks to one Route in order
 * of time and share `free_`, the moment from which he may set off again. Random choices come from
 * dice seeded with the song and the figure, so the same input gives the same plan.
 */
#include "motion/song/Staging.h"

#include "music/audio/Dice.h"

namespace zarvo::motion {
namespace {

using music::Energy;
using music::Part;

// A member's mark and his own part of the stage, which no other enters and the cameras keep out of.
struct Ground {
  // `least` and `most` are opposite corners. Smaller z is nearer the crowd, so `least.z` is the
  // front edge.
  Vec3 mark, least, most;
  float restlessness;  // how likely he is to move on in a new section
  float stride;
  float inwards;  // the yaw with which he turns a little towards the band
};

constexpr float kToAudience = 180;

Ground GroundOf(Member member) {
  if (member == Member::Kelm) return {{-3, 0, -14}, {-4.4f, 0, -15.6f}, {-2.5f, 0, -13.7f}, 0.7f, 0.42f, -10};
  if (member == Member::Ulvo) return {{3, 0, -14}, {2.6f, 0, -15.2f}, {4.2f, 0, -13.7f}, 0.4f, 0.27f, 10};
  return {{0, 0, -15}, {-1, 0, -15.8f}, {1, 0, -14.2f}, 0.9f, 0.46f, 0};
}

const Place kBench{{-4.2f, 0, -10}, 135};
constexpr float kWayToPiano = 8.5f;  // seconds, with time to spare

// The quiet and the wordless sections in which the piano sounds, where there is time to get there.
std::vector<Span> PianoPassages(const music::Score& score) {
  // A passage shorter than this many seconds, after the adjustments below, is not worth the walk
  // and is dropped.
  constexpr float kShortest = 9;
  std::vector<Span> passages;
  for (const music::Section& section : score.sections) {
    const Span span = SpanOf(section);
    const bool wordless = !Sounds(score, Part::Voice, span) && section.energy != Energy::Loud;
    if (!Sounds(score, Part::Keys, span) || !(section.energy == Energy::Soft || wordless)) continue;
    // A gap of up to 20 seconds is too short to walk away and back, so he stays seated through it.
    // A passage that ends at 40 absorbs a section that starts at 58, but not one that starts at
    // 61.
    if (passages.empty() || span.start - passages.back().end > 2 * kWayToPiano + 3) passages.push_back(span);
    passages.back().end = span.end;
  }
  // No passage starts before second 9, since he has to get there first. One that ends in the last
  // 17 seconds runs past the end of the song, so that he does not get up again. A passage from 0
  // to 15 becomes 9 to 15 and is then dropped as too short.
  for (Span& passage : passages) {
    passage.start = std::max(passage.start, kWayToPiano + 0.5f);
    if (passage.end > score.Length() - 2 * kWayToPiano) passage.end = static_cast<float>(score.Length()) + 1;
  }
  std::erase_if(passages, [](const Span& passage) { return passage.Length() < kShortest; });
  return passages;
}

class Planner {
 public:
  // `staging` is declared before the private fields and so is initialized first. That is why it
  // calls GroundOf itself and does not read `ground_`.
  Planner(const music::Score& score, const Repertoire& repertoire)
      : staging{{{GroundOf(repertoire.figure.member).mark, kToAudience}, FeetOf(repertoire.ready)}},
        score_(score),
        ground_(GroundOf(repertoire.figure.member)),
        member_(repertoire.figure.member),
        feet_(FeetOf(repertoire.ready)),
        dice_(score.code + repertoire.figure.name) {}

  // He comes round the piano's left side and slides on to the bench, and leaves the same way.
  void VisitPiano(Span passage) {
    constexpr float kStep = 0.35f, kStride = 0.6f, kSlide = 0.3f;
    // Turns a point measured from the bench into one on the stage.
    const auto by = [](float x, float z) { return kBench.Outer({{x, 0, z}}).position; };
    const Vec3 clear(-0.7f, 0, -13.2f), corner = by(-1.05f, 1.8f), beside = by(-0.72f, 0.26f);
    const Pair<Place> underPiano{{{0.12f, 0, 0.48f}, 4}, {{-0.22f, 0, 0.36f}, -14}};
    const auto arrive = [&](Route& route, float start) {
      const float there = route.Add({start,
                                     {clear, corner, by(-0.95f, 0.6f), beside},
                                     kBench.yaw,
                                     feet_,
                                     kStep,
                                     kStride,
                                     Walk::Look::Ahead});
      return Span{
          there,
          route.Add({there, {kBench.position}, kBench.yaw, underPiano, kSlide, 0.4f, Walk::Look::Unturned})};
    };
    // The way is first walked on a copy of the route to learn how long it takes from where he is
    // now. If it takes 7 seconds and the passage starts at 60, he sets off at 53, or at `free_` if
    // that is later, and then sits down late.
    Route trial = staging.route;
    const float takes = arrive(trial, free_).end - free_;
    const float sitting = arrive(staging.route, std::max(passage.start - takes, free_)).start;

    const float standing =
        staging.route.Add({passage.end, {beside}, kBench.yaw, feet_, kSlide, 0.4f, Walk::Look::Unturned});
    free_ = staging.route.Add(
        {standing, {corner, clear, ground_.mark}, kToAudience, feet_, kStep, kStride, Walk::Look::Ahead});
    // The start must be exactly the one given to the route for the slide on to the bench, because
    // Seated finds that walk by comparing for equality.
    staging.piano.push_back({sitting, standing - kSlide});
  }

  // In time with the music, from the bar after the one given, if he is there before `until`.
  void Stroll(const music::Section& section, int bar, float until) {
    const music::Bar& first = score_.bars[bar];
    const auto start = static_cast<float>(first.time + first.length);
    // Nothing has been drawn from the dice yet, so a stretch that is skipped here leaves later
    // choices as they were.
    if (start < free_) return;
    const bool solo = member_ == Member::Kelm && section.name.starts_with("solo");
    const bool loud = solo || section.energy == Energy::Loud;
    // Brings the step to a comfortable pace that still fits the beat: a beat of 1.0 gives 0.5, one
    // of 0.3 gives 0.6, and one of 0.5 stays.
    auto step = static_cast<float>(first.beat > 0.8 ? first.beat / 2 : first.beat);
    if (step < 0.36f) step *= 2;

    Walk walk{.start = start, .feet = Stand(loud), .step = step, .stride = ground_.stride};
    walk.yaw = kToAudience + ground_.inwards + Between(-14, 14);
    // If he does not move on, the walk has no points and only his feet and his yaw change.
    if (solo || Between(0, 1) < ground_.restlessness) {
      // The louder the music, the nearer the crowd.
      const float back = loud ? Between(0, 0.45f) : Between(0.35f, 1);
      // For Kelm, loud music gives a z from -15.6 to about -14.75, and other music one from about
      // -14.9 to -13.7.
      const Vec3 to(Between(ground_.least.x, ground_.most.x), 0, Lerp(ground_.least.z, ground_.most.z, back));
      if (glm::distance(to, staging.route.End().position) > 0.5f) walk.points = {to};
    }
    // Tried on a copy, so that a walk that would end too late leaves the route and `free_`
    // untouched. After one that fits he rests for a second.
    Route route = staging.route;
    if (const float end = route.Add(walk); end < until) staging.route = route, free_ = end + 1;
  }

  Staging staging;

 private:
  // Each draw moves the dice on, so adding, dropping or reordering a draw changes the choices
  // after it.
  float Between(float least, float most) { return static_cast<float>(dice_.Between(least, most)); }

  Pair<Place> Stand(bool wide) {
    // The feet move in opposite directions. With Kelm's stride of 0.42, a wide stance puts each
    // about 0.11 further out and turns it by about 7.6 degrees.
    const float spread = wide ? ground_.stride * 0.26f : 0, ahead = ground_.stride * Between(-0.15f, 0.35f);
    Pair<Place> feet = feet_;
    for (const Side side : kSides) {
      feet[side].position += Vec3(spread, 0, -ahead) * Sign(side);
      feet[side].yaw += Sign(side) * spread * 70;
    }
    return feet;
  }

  const music::Score& score_;
  const Ground ground_;
  const Member member_;
  const Pair<Place> feet_;
  music::Dice dice_;
  float free_ = 0.5f;  // from when he can go somewhere else
};

}  // namespace

std::vector<Span> Staging::Seated() const {
  const std::vector<Span>& walks = route.Walks();
  std::vector<Span> seated;
  for (const Span& passage : piano) {
    // VisitPiano adds the slide on to the bench, the slide off it and the way back in a row, so
    // the walk after the one found is the slide off. He is fully seated between the two.
    const auto sitting = std::ranges::find(walks, passage.start, &Span::start);
    seated.push_back({sitting->end, sitting[1].start});
  }
  return seated;
}

Staging PlanStaging(const music::Score& score, const Beat& beat, const Repertoire& repertoire) {
  constexpr int kBarsInOnePlace = 8;
  Planner planner(score, repertoire);
  std::vector<Span> passages;
  if (repertoire.figure.member == Member::Tavo && score.HasPiano()) passages = PianoPassages(score);

  auto passage = passages.begin();
  for (const music::Section& section : score.sections) {
    for (int bar = section.firstBar; bar < section.firstBar + section.barCount; bar += kBarsInOnePlace) {
      // Evaluated anew at each call, so once `passage` has moved on it gives the departure for the
      // next one, or the last hit when none is left.
      const auto leaving = [&] {
        return passage != passages.end() ? passage->start - kWayToPiano : beat.LastHit();
      };
      if (passage != passages.end() && score.bars[bar].time > leaving()) planner.VisitPiano(*passage++);
      // The margin covers the second of rest after a stroll. For a passage at 60 he leaves at
      // 51.5, so a stroll must end before 50.3 and he is free before 51.3.
      planner.Stroll(section, bar, std::min({SpanOf(section).end, leaving(), beat.LastHit()}) - 1.2f);
    }
  }
  // Passages whose departure falls after the last stretch looked at have not been visited yet.
  for (; passage != passages.end(); ++passage) planner.VisitPiano(*passage);
  return planner.staging;
}

}  // namespace zarvo::motion
