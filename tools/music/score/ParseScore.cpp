/*
 * Lays a parsed sheet out as timed events. For each entry of the form a fresh writer appends one
 * playing of a section to the shared score: bars first, since step times are reckoned from them,
 * then chords, since notes look them up, then the staves, and last the syllables and the harmony,
 * which need the finished voice. Times are those of the whole song, so a playing starts where the
 * last bar ended, and a final sort puts each part in order.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "music/score/Chord.h"
#include "music/score/Score.h"
#include "music/score/Sheet.h"
#include "music/score/Steps.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace zarvo::music {
namespace {

constexpr double kLeadIn = 0.3;
// Sums of doubles that should be equal may differ slightly; ties and chord changes would be missed
// without this margin.
constexpr double kSameTime = 1e-6;
constexpr float kGhostForce = 0.42f;
constexpr float kPlainForce = 0.8f;
constexpr float kAccentForce = 1.0f;

constexpr std::pair<char, Drum> kDrumLetters[] = {
    {'k', Drum::Kick},  {'s', Drum::Snare},   {'g', Drum::Snare},      {'x', Drum::Rim},
    {'h', Drum::Hat},   {'o', Drum::OpenHat}, {'r', Drum::Ride},       {'b', Drum::Bell},
    {'c', Drum::Crash}, {'t', Drum::HighTom}, {'m', Drum::MidTom},     {'f', Drum::FloorTom},
    {'p', Drum::Clap},  {'w', Drum::Cowbell}, {'z', Drum::Tambourine}, {'i', Drum::Sticks},
};

// Lays one playing of a section out in time, at the end of the score.
class SectionWriter {
 public:
  SectionWriter(const SectionSheet& sheet, int transpose, Score& score)
      : sheet_(sheet), transpose_(transpose), score_(score), firstBar_(static_cast<int>(score.bars.size())) {}

  void Write(int tonic) {
    WriteBars();
    ForEachLayer(sheet_.chords, [&](int bar, std::string_view layer) { ReadChords(bar, layer); });
    for (int index = 0; index < kPartCount; ++index) {
      const Part part = static_cast<Part>(index);
      octave_ = 4;
      ForEachLayer(sheet_.staves[index], [&](int bar, std::string_view layer) {
        for (const Step& step : ReadSteps(layer, part == Part::Drums, sheet_.meter, where_)) {
          WriteStep(part, bar, step);
        }
      });
    }
    WriteSinging(tonic);
  }

 private:
  [[noreturn]] void Fail(std::string_view what) const { throw ContentError(where_, what); }

  std::vector<Event>& EventsOf(Part part) { return score_.parts[static_cast<int>(part)]; }

  void WriteBars() {
    const double start = score_.bars.empty() ? kLeadIn : score_.bars.back().time + score_.bars.back().length;
    const double beat = 60 / sheet_.tempo;
    // Each bar's start is reckoned from the section's, not summed bar by bar, so rounding does not
    // grow. The section index is the size of the list before the section itself is added below.
    const double length = beat / sheet_.meter.EighthsPerBeat() * sheet_.meter.Eighths();
    for (int i = 0; i < sheet_.barCount; ++i) {
      score_.bars.push_back({start + i * length, length, beat, static_cast<int>(score_.sections.size())});
    }
    score_.sections.push_back({sheet_.name, sheet_.line, firstBar_, sheet_.barCount, start,
                               length * sheet_.barCount, sheet_.energy, sheet_.sounds, sheet_.follow});
  }

  // A staff that is shorter than its section goes round again.
  void ForEachLayer(const Staff& staff, const auto& visit) {
    // A part without a staff rests. The return also keeps the % below from dividing by zero. Four
    // bars go round twice in a section of eight; three are refused.
    if (staff.bars.empty()) return;
    where_ = fmt::format("{}:{}", score_.file, staff.line);
    if (sheet_.barCount % staff.bars.size() != 0) {
      Fail(fmt::format("{} bars do not fill the {} of \"{}\"", staff.bars.size(), sheet_.barCount,
                       sheet_.name));
    }
    for (int i = 0; i < sheet_.barCount; ++i) {
      for (const std::string& layer : staff.bars[i % staff.bars.size()]) visit(firstBar_ + i, layer);
    }
  }

  // Maps a place in the bar to seconds, with swing. The swing is the share of a pair that its
  // first half takes; time runs evenly within each half, and the halves meet at that share. With a
  // unit of 8 and a swing of 0.6, eighth 1 lands at 1.2; at 0.5 nothing moves.
  double TimeAt(int bar, double eighth) const {
    const double pair = 16.0 / sheet_.swingUnit;
    const double pairs = std::floor(eighth / pair + kSameTime);
    const double phase = eighth / pair - pairs;
    const double swung = phase < 0.5 ? 2 * phase * sheet_.swing : 1 - 2 * (1 - phase) * (1 - sheet_.swing);
    return score_.bars[bar].time + (pairs + swung) * pair / sheet_.meter.Eighths() * score_.bars[bar].length;
  }

  void ReadChords(int bar, std::string_view layer) {
    for (const Step& step : ReadChordSteps(layer, sheet_.meter, where_)) {
      if (step.text == "-") continue;
      std::optional<Chord> chord = ParseChord(step.text);
      if (!chord) Fail(fmt::format("\"{}\" is no chord", step.text));
      chord->root += transpose_;
      chord->bass += transpose_;
      chords_[TimeAt(bar, step.from)] = *chord;
    }
  }

  // Finds the last chord that starts at or before the time. It fails for a note that comes before
  // the first chord of this playing, as chords do not carry over from the section before.
  const Chord& ChordAt(double time) const {
    const auto after = chords_.upper_bound(time + kSameTime);
    if (after == chords_.begin()) Fail(fmt::format("\"{}\" needs a line of chords", sheet_.name));
    return std::prev(after)->second;
  }

  void WriteStep(Part part, int bar, const Step& step) {
    if (step.text == ".") return;
    const double time = TimeAt(bar, step.from);
    const double length = TimeAt(bar, step.to) - time;
    std::vector<Event>& events = EventsOf(part);
    if (step.text == "-") {
      // Searches backwards for the latest written event that ends where this step starts, which
      // may belong to the playing before. The tie only lengthens it, so a chord that changes under
      // a tie is not struck again.
      const auto tied = std::find_if(events.rbegin(), events.rend(), [time](const Event& event) {
        return std::abs(event.End() - time) < kSameTime;
      });
      if (tied == events.rend()) Fail(fmt::format("a \"-\" in bar {} holds no note", bar - firstBar_ + 1));
      tied->length += length;
      return;
    }
    Event event{.time = time, .length = length, .pulse = PulseAt(step.from, sheet_.meter), .bar = bar};
    part == Part::Drums ? ReadHit(step.text[0], event) : ReadNote(step.text, part, event);
    events.push_back(event);

    // A chord that changes in the middle of a step is struck anew.
    if (part == Part::Drums || step.text.find_first_of("xyp") == step.text.npos) return;
    // The end is kept before the event is cut short. A step from 0 to 2 s with a change at 1 s
    // becomes two events of 1 s, the second read with the same signs against the new chord.
    const double end = event.End();
    for (auto change = chords_.upper_bound(time + kSameTime);
         change != chords_.end() && change->first < end - kSameTime; ++change) {
      events.back().length = change->first - events.back().time;
      event = {.time = change->first, .length = end - change->first, .pulse = Pulse::Beat, .bar = bar};
      ReadNote(step.text, part, event);
      events.push_back(event);
    }
  }

  void ReadHit(char letter, Event& event) const {
    const auto found = std::ranges::find(kDrumLetters, letter | 0x20, &std::pair<char, Drum>::first);
    if (found == std::end(kDrumLetters)) Fail(fmt::format("\"{}\" is no drum", letter));
    event.pitches = {static_cast<int>(found->second)};
    event.accent = letter != found->first;
    event.force = event.accent ? kAccentForce : letter == 'g' ? kGhostForce : kPlainForce;
  }

  void ReadNote(std::string_view written, Part part, Event& event) {
    event.slide = Contains(written, "/");
    event.bend = Contains(written, "^");
    event.accent = Contains(written, "!");
    event.force = event.accent ? kAccentForce : Contains(written, "?") ? kGhostForce : kPlainForce;
    if (Contains(written, "_")) event.stroke = Stroke::Muted;

    std::string text(written);
    std::erase_if(text, [](char sign) { return Contains("/^_!?,'", {&sign, 1}); });
    event.pitches = text.size() == 1 && Contains("0123456789xypmz", text) ? FromChord(text[0], part, event)
                                                                          : FromNames(text);
    for (int& pitch : event.pitches) {
      // Octave marks move this note alone and leave octave_ as it was. The limits are the lowest
      // and highest keys of a piano.
      pitch += 12 * static_cast<int>(std::ranges::count(written, '\'') - std::ranges::count(written, ','));
      if (pitch < 21 || pitch > 108) Fail(fmt::format("\"{}\" is out of range", written));
    }
    std::ranges::sort(event.pitches);
  }

  std::vector<int> FromChord(char sign, Part part, Event& event) const {
    const Chord& chord = ChordAt(event.time);
    // The digit 0 stands for the tenth, so that a degree stays one character.
    if (sign <= '9') return {Degree(chord, part, sign == '0' ? 10 : sign - '0')};
    if (sign == 'm') event.stroke = Stroke::Muted;
    if (sign == 'z') event.stroke = Stroke::Dead;
    const int root = Degree(chord, part, 1);
    if (part == Part::Bass) return {root};
    if (sign == 'm') return {root, root + chord.fifth};
    if (sign == 'p') return {root, root + chord.fifth, root + 12};
    return Voicing(chord, part, sign != 'x');
  }

  std::vector<int> FromNames(std::string_view text) {
    std::vector<int> pitches;
    for (std::string_view name : Split(text, '+')) {
      // Tested before TakeNoteName removes the letter. A capital stacks a fifth and an octave:
      // untransposed, E2 gives 40, 47, 52.
      const bool isPowerChord = !name.empty() && name[0] < 'a';
      const std::optional<int> pitchClass = TakeNoteName(name);
      if (!pitchClass) Fail(fmt::format("\"{}\" is no note", text));
      if (!name.empty()) octave_ = name[0] - '0';
      const int pitch = 12 * (octave_ + 1) + *pitchClass + transpose_;
      pitches.push_back(pitch);
      if (isPowerChord) pitches.insert(pitches.end(), {pitch + 7, pitch + 12});
    }
    return pitches;
  }

  // The syllables start again every second bar, so that a phrase is sung alike whenever it returns.
  void WriteSinging(int tonic) {
    where_ = fmt::format("{}:{}", score_.file, sheet_.line);
    std::size_t sung = 0;
    const Event* before = nullptr;
    for (Event& event : EventsOf(Part::Voice)) {
      // The list holds the voice of the whole song so far; earlier playings have their syllables
      // already.
      if (event.bar < firstBar_) continue;
      if (before && (before->bar - firstBar_) / 2 != (event.bar - firstBar_) / 2) sung = 0;
      // A slide holds the last vowel of the note before, so that "lai" goes on as "i", and uses up
      // no syllable of the list.
      event.syllable = event.slide && before ? before->syllable.substr(before->syllable.size() - 1)
                                             : sheet_.syllables[sung++ % sheet_.syllables.size()];
      // The pointer stays good because the loop adds only to the harmony, which is a different
      // vector.
      before = &event;
      if (!sheet_.harmony) continue;
      Event& over = EventsOf(Part::Harmony).emplace_back(event);
      // Takes the chord under the middle of the note, so that one starting just before a change is
      // harmonized with the chord that follows.
      over.pitches = {
          HarmonyOver(event.pitches[0], ChordAt(event.time + event.length / 2), tonic + transpose_)};
    }
    for (Event& event : EventsOf(Part::Choir)) event.syllable = "a";
  }

  const SectionSheet& sheet_;
  int transpose_;
  Score& score_;
  int firstBar_;
  int octave_ = 4;  // of a note written without one: the last that its staff gave
  std::string where_;
  std::map<double, Chord> chords_;
};

}  // namespace

Score ParseScore(std::string_view text, std::string_view file) {
  const Sheet sheet = ReadSheet(text, file);
  Score score{.file = std::string(file), .code = sheet.code, .level = sheet.level, .singer = sheet.singer};
  for (const Sheet::Playing& playing : sheet.form) {
    SectionWriter(sheet.sections[playing.section], playing.transpose, score).Write(sheet.tonic);
  }
  // Layers of a bar are written one after another, so times can run back. A stable sort keeps
  // events of the same time in written order.
  for (std::vector<Event>& events : score.parts) std::ranges::stable_sort(events, {}, &Event::time);
  return score;
}

}  // namespace zarvo::music
