/*
 * Reads the text notation into a sheet, line by line. The first word of a line decides what the
 * rest is: a setting of the song, a named pattern, a section heading, the form, or a line of a
 * section, which goes to the section last begun or, above the first, to the defaults. Names of
 * patterns and sections are looked up only among what stands above. Steps and chords are kept as
 * text here and read when a section is laid out.
 */
#include "music/score/Sheet.h"

#include <algorithm>

#include "music/score/Chord.h"
#include "platform/base/Error.h"
#include "platform/base/Names.h"
#include "platform/base/Strings.h"

namespace zarvo::music {
namespace {

template <class E>
std::optional<E> EnumFromWord(std::string_view word) {
  // Enumerators start with a capital and the notation does not, so "bass" is looked up as "Bass".
  // The test for an empty word keeps substr from throwing.
  return EnumFromName<E>(ToUpper(word.substr(0, 1)) + std::string(word.substr(word.empty() ? 0 : 1)));
}

// At most one consonant is dropped, so "lai" passes and "bla" does not.
bool IsSyllable(std::string_view word) {
  if (Contains("bdhlmnwy", word.substr(0, 1))) word.remove_prefix(1);
  return !word.empty() && word.size() <= 2 && word.find_first_not_of("aeiou") == word.npos;
}

class SheetReader {
 public:
  explicit SheetReader(std::string_view file) : file_(file) {}

  Sheet Read(std::string_view text) {
    for (const std::string_view written : Split(text, '\n')) {
      ++line_;
      // A comment after other text needs a space on both sides of its sign, so the sharp in "F#m"
      // is kept.
      const std::string_view line = Trim(written.substr(0, written.find(" # ")));
      if (line.empty() || line.starts_with('#')) continue;
      const std::string_view keyword = Words(line).front();
      ReadLine(keyword, Trim(line.substr(keyword.size())));
    }
    // An error found here names the last line. Code that takes the first section or the last bar
    // of a score rests on the form not being empty.
    if (sheet_.code.empty() || sheet_.form.empty()) Fail("a score needs a \"song\" line and a \"form\" line");
    return std::move(sheet_);
  }

 private:
  [[noreturn]] void Fail(std::string_view what) const {
    throw ContentError(fmt::format("{}:{}", file_, line_), what);
  }

  std::string_view Word(std::size_t index) const {
    if (index >= words_.size()) Fail("the line ends too early");
    return words_[index];
  }

  int Number(std::string_view word, int lowest, int highest) const {
    const std::optional<int> number = ParseNumber<int>(word);
    if (!number || *number < lowest || *number > highest) {
      Fail(fmt::format("\"{}\" is not a number from {} to {}", word, lowest, highest));
    }
    return *number;
  }

  template <class E>
  E Named(std::string_view word) const {
    const std::optional<E> value = EnumFromWord<E>(word);
    if (!value) Fail(fmt::format("\"{}\" is no {}", word, ToLower(TypeName<E>())));
    return *value;
  }

  int SectionNamed(std::string_view name) const {
    const auto found = std::ranges::find(sheet_.sections, name, &SectionSheet::name);
    if (found == sheet_.sections.end()) Fail(fmt::format("no section \"{}\" stands above", name));
    return static_cast<int>(found - sheet_.sections.begin());
  }

  // Lines above the first section set what every section starts from.
  SectionSheet& Current() { return sheet_.sections.empty() ? defaults_ : sheet_.sections.back(); }

  void ReadLine(std::string_view keyword, std::string_view rest) {
    words_ = Words(rest);
    if (keyword == "song") {
      sheet_.code = Word(0);
      if (sheet_.code.size() != 4 ||
          !std::ranges::all_of(Word(0), [](char c) { return c >= 'A' && c <= 'Z'; })) {
        Fail("a song's code is four capitals");
      }
    } else if (keyword == "level") {
      sheet_.level = Number(Word(0), 1, 20);
    } else if (keyword == "key") {
      const std::optional<Chord> key = ParseChord(Word(0));
      if (!key) Fail("a key is written like its chord, as in \"F#m\"");
      // A minor key is kept as its relative major, three semitones up: F#m gives 6 + 3 = 9, which
      // is A.
      sheet_.tonic = key->root + (key->third == 3 ? 3 : 0);
    } else if (keyword == "singer") {
      sheet_.singer = Named<Member>(Word(0));
    } else if (keyword == "let") {
      if (Word(1) != "=") Fail("a pattern is written \"let name = bars\"");
      // Read before it is stored, so a pattern may build on an earlier one of the same name, and a
      // later change does not reach bars already filled in.
      Staff pattern = ReadStaff(rest.substr(rest.find('=') + 1));
      patterns_[std::string(Word(0))] = std::move(pattern);
    } else if (keyword == "section") {
      BeginSection();
    } else if (keyword == "form") {
      for (const std::string_view word : words_) {
        // "A+2" plays section A two semitones higher.
        const std::size_t plus = word.find('+');
        const int transpose = plus == word.npos ? 0 : Number(word.substr(plus + 1), 1, 11);
        sheet_.form.push_back({SectionNamed(word.substr(0, plus)), transpose});
      }
    } else {
      ReadSectionLine(keyword, rest, Current());
    }
  }

  void BeginSection() {
    if (std::ranges::count(sheet_.sections, Word(0), &SectionSheet::name)) Fail("that section stands above");
    const bool isCopy = Word(1) == "like";
    // A copy starts with all that its model holds, bar count included. Its energy is therefore the
    // fourth word after the keyword, not the third, as in "section B like A loud".
    SectionSheet section = isCopy ? sheet_.sections[SectionNamed(Word(2))] : defaults_;
    if (!isCopy) section.barCount = Number(Word(1), 1, 64);
    const std::size_t energy = isCopy ? 3 : 2;
    if (words_.size() > energy) section.energy = Named<Energy>(Word(energy));
    section.name = Word(0);
    section.line = line_;
    sheet_.sections.push_back(std::move(section));
  }

  void ReadSectionLine(std::string_view keyword, std::string_view rest, SectionSheet& section) {
    if (keyword == "tempo") {
      section.tempo = Number(Word(0), 30, 300);
    } else if (keyword == "meter") {
      const std::vector<std::string_view> halves = Split(Word(0), '/');
      if (halves.size() != 2 || (halves[1] != "4" && halves[1] != "8")) Fail("a meter is over 4 or over 8");
      section.meter = {Number(halves[0], 1, 12), Number(halves[1], 4, 8)};
    } else if (keyword == "swing") {
      section.swingUnit = Number(Word(0), 8, 16);
      section.swing = Number(Word(1), 50, 75) / 100.0;
    } else if (keyword == "sound") {
      // Parts and sounds come in pairs; a part without a sound fails in Word.
      for (std::size_t i = 0; i < words_.size(); i += 2) {
        section.sounds[static_cast<int>(Named<Part>(Word(i)))] = Word(i + 1);
      }
    } else if (keyword == "sing") {
      // Word(0) refuses a line without syllables, which all_of alone would let through; the
      // singing divides by their number.
      if (!IsSyllable(Word(0)) || !std::ranges::all_of(words_, IsSyllable)) {
        Fail("a syllable is one of b d h l m n w y, or nothing, and then one or two vowels");
      }
      section.syllables.assign(words_.begin(), words_.end());
    } else if (keyword == "follow") {
      section.follow.clear();
      for (const std::string_view word : words_) section.follow.push_back(Named<Part>(word));
    } else if (keyword == "harmony") {
      if (Word(0) != "on" && Word(0) != "off") Fail("harmony is \"on\" or \"off\"");
      section.harmony = Word(0) == "on";
    } else if (keyword == "chords") {
      section.chords = ReadStaff(rest);
    } else if (const std::optional<Part> part = EnumFromWord<Part>(keyword)) {
      // A part that is named again in the same section goes on where it stopped.
      Staff& staff = section.staves[static_cast<int>(*part)];
      const Staff more = ReadStaff(rest);
      if (staff.line <= section.line) staff = {.line = line_};
      staff.bars.insert(staff.bars.end(), more.bars.begin(), more.bars.end());
    } else {
      Fail(fmt::format("no line begins with \"{}\"", keyword));
    }
  }

  Staff ReadStaff(std::string_view text) const {
    Staff staff{.line = line_};
    for (const std::string_view item : Split(text, '|')) {
      const std::size_t first = staff.bars.size();
      for (const std::string_view layer : Split(item, '&')) {
        const std::size_t star = layer.find('*');
        const int repeats = star == layer.npos ? 1 : Number(Trim(layer.substr(star + 1)), 1, 64);
        const Staff played = ReadLayer(Trim(layer.substr(0, star)));
        const std::size_t count = played.bars.size() * repeats;
        // Layers of one item start at the same bar, and the item is as long as its longest layer.
        // If $a has two bars, "$a*2 & x" fills four, with x in the first alone.
        staff.bars.resize(std::max(staff.bars.size(), first + count));
        for (std::size_t i = 0; i < count; ++i) {
          const std::vector<std::string>& layers = played.bars[i % played.bars.size()];
          staff.bars[first + i].insert(staff.bars[first + i].end(), layers.begin(), layers.end());
        }
      }
    }
    return staff;
  }

  Staff ReadLayer(std::string_view text) const {
    if (text.empty()) Fail("a bar is empty; a silent one is written \".\"");
    if (!text.starts_with('$')) return {.bars = {{std::string(text)}}};
    const auto pattern = patterns_.find(text.substr(1));
    if (pattern == patterns_.end()) Fail(fmt::format("no pattern \"{}\" stands above", text));
    return pattern->second;
  }

  std::string_view file_;
  int line_ = 0;
  // These are views into the text, which must outlive the reading.
  std::vector<std::string_view> words_;  // of the line being read, after its keyword
  StringMap<Staff> patterns_;
  SectionSheet defaults_;
  Sheet sheet_;
};

}  // namespace

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words = Split(text, ' ');
  // Several spaces in a row leave empty words behind.
  std::erase(words, "");
  return words;
}

// A reader serves one text only, as Read moves its sheet out.
Sheet ReadSheet(std::string_view text, std::string_view file) { return SheetReader(file).Read(text); }

}  // namespace zarvo::music
