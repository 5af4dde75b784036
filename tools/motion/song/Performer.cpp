/*
 * Plans a member's whole song once, then builds the stance for a given moment from that plan in
 * layers. The constructor settles the staging first, because the choice of rests and leaps asks
 * when he is at the piano, and then collects grooves, part and flourishes as cues. At only reads
 * them, so moments may be asked for in any order. Its own order matters: each layer is laid over
 * the result of those before it.
 */
#include "motion/song/Performer.h"

#include "music/audio/Dice.h"

namespace zarvo::motion {
namespace {

using enum Control;
using music::Energy;
using music::Event;
using music::Part;

constexpr float kGrooveChange = 0.6f, kFlourishRamp = 0.35f;
// The second of a leap, a finale or a bow that falls on the beat.
constexpr float kLanding = 1;

}  // namespace

Performer::Performer(const music::Score& score, const Repertoire& repertoire, const Bones& piano, Where where,
                     const std::vector<Event>& sung)
    : repertoire_(repertoire), beat_(score), mouth_(Mouth(sung)), strain_(sung), firstTurn_(score.level) {
  const Member member = repertoire.figure.member;
  if (where == Where::Stage && member != Member::Doral) staging_ = PlanStaging(score, beat_, repertoire);
  ChooseGrooves(score);
  switch (member) {
    case Member::Kelm:
      part_ = PlayGuitar(GuitarEvents(score));
      FillRests(score, GuitarEvents(score));
      break;
    case Member::Ulvo:
      part_ = PlayBass(score.Events(Part::Bass));
      FillRests(score, score.Events(Part::Bass));
      break;
    case Member::Doral:
      part_ = PlayDrums(score, repertoire.figure);
      FillRests(score, score.Events(Part::Drums));
      break;
    case Member::Tavo:
      if (score.HasPiano()) keys_ = PlayPiano(score, piano);
      FillRests(score, sung);
      ShapePhrases(sung);
  }
  if (where == Where::Stage) AddLeaps(score);
}

Stance Performer::At(float time) const {
  Stance stance = repertoire_.ready;
  for (const Cue& groove : grooves_) {
    const float weight = groove.span.Weight(time, kGrooveChange);
    if (weight == 0) continue;
    // Two that overlap have weights that add up to 1.
    Stance alone = repertoire_.ready;
    // Each groove gets a ready stance of its own and adds only its difference from it, so
    // overlapping grooves do not act on one another and their order does not matter.
    Lay(groove, alone, time, weight);
    for (std::size_t i = 0; i < stance.values.size(); ++i)
      stance.values[i] += alone.values[i] - repertoire_.ready.values[i];
  }
  if (staging_) {
    // While he walks, the groove leaves his legs alone.
    const float standing = 1 - staging_->route.Pace(time);
    // At a pace of 1 the hips keep a quarter of the groove and the ankles none. This comes before
    // the part is laid, so only the groove is damped.
    stance[Hips] *= Lerp(0.25f, 1.0f, standing);
    for (const Side side : kSides) stance[{Ankle, side}] *= standing;
  }
  part_.Lay(stance, time);
  if (repertoire_.figure.member == Member::Doral) {
    // He turns to where his sticks are, and leans into the blows.
    const auto both = [&stance](Control control) {
      return stance[{control, Side::Right}] + stance[{control, Side::Left}];
    };
    // Reads what the part has just laid for both hands, so it must follow it. Spots of 0.3 and
    // -0.3 cancel and add no turn; 0.3 and 0.1 add 9.6 to the lean's y.
    stance[Lean] += Vec3(-5 * both(Raise).x, 24 * both(Spot).x, 0);
    stance[Head].y += 6 * both(Spot).x;
  }
  for (const Cue& flourish : flourishes_)
    Lay(flourish, stance, time, flourish.span.Weight(time, kFlourishRamp));
  if (staging_) staging_->route.Lay(stance, time);
  SitAtPiano(stance, time);
  strain_.Lay(stance, time);
  const float shout = stance.Number(Jaw);
  mouth_.Lay(stance, time);
  // The wider jaw wins, so singing does not close a mouth that an earlier layer has opened.
  stance[Jaw] = Vec3(std::max(shout, stance.Number(Jaw)));
  return stance;
}

std::vector<float> Performer::Blows() const {
  std::vector<float> blows = part_.blows;
  // The keys are planned for the whole song, but their blows count only while he sits there. A
  // span of no length asks about a single moment.
  std::ranges::copy_if(keys_.blows, std::back_inserter(blows), [this](float time) {
    return IsAtPiano({time, time});
  });
  return blows;
}

void Performer::ChooseGrooves(const music::Score& score) {
  constexpr int kBarsOfAGroove = 4;
  for (const music::Section& section : score.sections) {
    const int end = section.firstBar + section.barCount;
    for (int bar = section.firstBar; bar < end; bar += kBarsOfAGroove) {
      // A section of 10 bars is cut into grooves of 4, 4 and 2 bars.
      const music::Bar& last = score.bars[std::min(bar + kBarsOfAGroove, end) - 1];
      const Span span{static_cast<float>(score.bars[bar].time),
                      std::min(static_cast<float>(last.time + last.length), beat_.LastHit() + kGrooveChange)};
      Use use = section.energy == Energy::Soft   ? Use::Soft
                : section.energy == Energy::Loud ? Use::Loud
                                                 : Use::Medium;
      if (!repertoire_.For(Use::Solo).empty() && Sounds(score, Part::Lead, span) &&
          !Sounds(score, Part::Voice, span))
        use = Use::Solo;
      // Comes last so that it overrides the solo too: with neither bass nor guitar the groove is
      // soft, whatever the energy.
      if (!Sounds(score, Part::Bass, span) && !Sounds(score, Part::Guitar, span)) use = Use::Soft;
      Cue groove = OnTheBeat(use, span);
      // Neighbours overlap for just the time that At takes to change between them: around a
      // boundary at 8 s, one lasts until 8.3 and the other starts at 7.7. The beat was picked from
      // the span before it was widened.
      groove.span = {span.start - kGrooveChange / 2, span.end + kGrooveChange / 2};
      // Tests the unwidened span, which has a negative length when its bars start after the capped
      // end.
      if (span.Length() > 0) grooves_.push_back(groove);
    }
  }
}

// Walks through the part in order of time, with `free` as the moment from which his hands have
// nothing to play. A part without events leaves the whole song up to the last hit as one rest.
void Performer::FillRests(const music::Score& score, const std::vector<Event>& part) {
  constexpr float kShortest = 2.2f, kLongest = 7, kMargin = 0.15f;
  float free = 0;
  const auto fillUntil = [&](float end) {
    if (end - free < kShortest) return;
    // A gap of 16 s becomes three flourishes, 5.33 s apart.
    const float count = std::ceil((end - free) / kLongest), length = (end - free) / count;
    // The next one is all there before this one lets go.
    for (float i = 0; i < count; ++i) {
      const float start = free + i * length;
      const Span span{start, std::min(start + length + 2 * kFlourishRamp, end)};
      flourishes_.push_back(OnTheBeat(IsLull(score, span) ? Use::Lull : Use::Rest, span));
    }
  };
  for (const Event& event : part) {
    fillUntil(std::min(static_cast<float>(event.time), beat_.LastHit()) - kMargin);
    // The maximum keeps a long note in force when a shorter one that began later ends before it.
    free = std::max(free, static_cast<float>(event.End()) + kMargin);
  }
  fillUntil(beat_.LastHit());
}

// Nobody works the crowd in a quiet section, or with his back to it on the way to the piano.
bool Performer::IsLull(const music::Score& score, Span rest) const {
  constexpr float kWalk = 5;
  const auto isQuiet = [middle = (rest.start + rest.end) / 2](const music::Section& section) {
    return section.energy == Energy::Soft && SpanOf(section).Touches({middle, middle});
  };
  // Without a lull gesture this is false, and the caller uses a rest instead. The middle of the
  // rest decides which section it belongs to.
  return !repertoire_.For(Use::Lull).empty() &&
         (std::ranges::any_of(score.sections, isQuiet) || IsAtPiano({rest.start - kWalk, rest.end + kWalk}));
}

// The free hand speaks along with each line.
void Performer::ShapePhrases(const std::vector<Event>& sung) {
  constexpr double kBreath = 0.25, kShortest = 2.2, kLongest = 4.5;
  for (std::size_t first = 0, last = 0; last < sung.size(); ++last) {
    const double length = sung[last].End() - sung[first].time;
    const double pause = last + 1 < sung.size() ? sung[last + 1].time - sung[last].End() : kLongest;
    // The longer the phrase, the shorter the pause that ends it: 2 s of singing goes on through a
    // pause of 0.3 s, while 3 s ends there. From 4.5 s on, the next note boundary will do, even
    // without a pause. The last note counts as having a long pause after it, so the final phrase
    // is not lost.
    if (pause < (length < kShortest ? 1.5 : length < kLongest ? kBreath : -1)) continue;
    const Span span{static_cast<float>(sung[first].time) - 0.25f,
                    static_cast<float>(sung[last].End()) + 0.3f};
    flourishes_.push_back(OnTheBeat(Use::Phrase, span));
    first = last + 1;
  }
}

void Performer::AddLeaps(const music::Score& score) {
  const auto add = [this](const Gesture& gesture, float landing, float length) {
    // Starts early so that the gesture's landing second falls on the beat: for a landing at 60 s
    // it starts at 59. A leap that would overlap a walk is dropped.
    const Span span{landing - kLanding, landing - kLanding + length};
    const auto touches = [&span](const Span& walk) { return walk.Touches(span); };
    if (!staging_ || std::ranges::none_of(staging_->route.Walks(), touches))
      flourishes_.push_back({&gesture, span, span.start});
  };
  music::Dice dice(score.code + repertoire_.figure.name, 1);
  for (std::size_t i = 1; i < score.sections.size() && !repertoire_.For(Use::Leap).empty(); ++i) {
    const float start = SpanOf(score.sections[i]).start;
    const bool erupts =
        score.sections[i].energy == Energy::Loud && score.sections[i - 1].energy != Energy::Loud;
    // The dice come last, so they are thrown only for a section that passes the other tests.
    if (!erupts || start > beat_.LastHit() - 3 || IsAtPiano({start - 2, start + 2}) || dice.Below(3) == 0)
      continue;
    const Gesture& leap = Next(Use::Leap);
    add(leap, start, leap.length);
  }
  if (IsAtPiano({beat_.LastHit(), beat_.LastHit()})) return;
  const Use ending = score.sections.back().energy == Energy::Soft ? Use::Bow : Use::Finale;
  // The song's full length is more than enough to hold the ending until the song is over, so it
  // does not fade out early.
  add(Next(ending), beat_.LastHit(), static_cast<float>(score.Length()));
}

const Gesture& Performer::Next(Use use) {
  const std::vector<const Gesture*> choice = repertoire_.For(use);
  // With a first turn of 5 and three gestures, the order is 2, 0, 1. Each use counts its own
  // turns.
  return choice.empty() ? repertoire_.One(use) : *choice[(firstTurn_ + turns_[use]++) % choice.size()];
}

Performer::Cue Performer::OnTheBeat(Use use, Span span) {
  // Starting on an even beat keeps the weight going from foot to foot with the bar.
  return {&Next(use), span, 2 * std::round(beat_.CountAt(span.start) / 2)};
}

void Performer::Lay(const Cue& cue, Stance& stance, float time, float weight) const {
  if (weight > 0)
    cue.gesture->Lay(stance, (cue.gesture->loop ? beat_.CountAt(time) : time) - cue.zero, weight);
}

// Without staging there is no piano to sit at, so this is false.
bool Performer::IsAtPiano(Span span) const {
  return staging_ &&
         std::ranges::any_of(staging_->piano, [&span](const Span& passage) { return passage.Touches(span); });
}

void Performer::SitAtPiano(Stance& stance, float time) const {
  constexpr float kSittingDown = 0.9f;
  if (!IsAtPiano({time, time})) return;
  for (const Span& passage : staging_->piano) {
    const float weight = passage.Weight(time, kSittingDown);
    repertoire_.One(Use::Piano).Lay(stance, beat_.CountAt(time), weight);
    // The hands get the keys in full as soon as he begins to sit: their points are places on the
    // keyboard, and a fraction of one would lie elsewhere.
    keys_.Lay(stance, time, weight > 0 ? 1 : 0);
    stance[Lean].y += 30 * weight * (stance[{Point, Side::Right}].x + stance[{Point, Side::Left}].x);
  }
}

}  // namespace zarvo::motion
