/*
 * Bakes a studio animator for each member: the states Intro, Hello and Idle2, and one for each
 * song segment that he plays or sings. Turns collects the segments through Add, which gives each a
 * slot of 9 seconds in one long clip, and Write then records that clip and the JSON that points
 * into it. The slot of a turn follows from the number of turns before it, so the order of steps
 * inside Add matters.
 */
#include "core/define/Tours.h"
#include "motion/bakes/Output.h"
#include "motion/song/Performer.h"
#include "music/cuts/Segment.h"
#include "platform/base/Names.h"
#include "platform/base/Strings.h"

namespace zarvo::motion {
namespace {

using music::Stem;

constexpr float kSegment = 8;        // seconds, as content/music cuts them
constexpr float kScheduled = 0.25f;  // from the trigger to the sound

// A turn in which another member sings: what is heard, and from which section.
struct GuestVocal {
  std::string_view code;
  Member member;
  Stem stem;
  std::string_view section;
};
constexpr GuestVocal kGuestVocals[] = {{"MTCH", Member::Kelm, Stem::Back, "terraces"},
                                       {"VLVT", Member::Doral, Stem::Vocal, "verse"}};

// One member's animator, whose turns all lie one after another in a single clip: that loads quickly.
class Turns {
 public:
  Turns(const Folders& folders, Member member)
      : repertoire_(folders.content, member), piano_(folders.content, "Piano") {
    // These clips are in the file that BakeRepertoires writes for the member, not in the one
    // written here.
    const auto own = [this](std::string_view clip) {
      return fmt::format("Band/Motions/{}#{}", repertoire_.figure.name, clip);
    };
    states_["Intro"] = {{"motion", own("Intro")}, {"loop", true}, {"fade", 0.45}};
    states_["Hello"] = {{"motion", own("Hello")}, {"next", "Intro"}, {"fade", 0.3}};
    states_["Idle2"] = {
        {"motion", own(member == Member::Doral ? "Intro" : "Idle2")}, {"next", "Intro"}, {"fade", 0.45}};
    transitions_ = Json::array({{{"to", "Hello"}, {"trigger", "TriggerHello"}},
                                {{"to", "Intro"}, {"trigger", "TriggerIdle"}},
                                {{"to", "Idle2"}, {"trigger", "TriggerIdle2"}}});
  }

  // `sung` is the part that he is heard singing, if any.
  void Add(const std::string& name, const music::Score& score, double start,
           const std::vector<music::Event>& sung) {
    // Length() is still the end of the turns before, which is where this one starts: 0, then 9,
    // then 18. The state lasts 8.25 seconds and leaves out the gap.
    const Json state = {{"motion", Resource() + "#Turns"},
                        {"offset", Rounded(Length())},
                        {"length", kScheduled + kSegment},
                        {"next", "Intro"},
                        {"fade", kScheduled}};
    states_[name] = state;
    if (Contains(name, "(")) states_[name + "_LIP"] = state;
    transitions_.push_back({{"to", name}, {"trigger", name}});

    // Worked out before the turn is added, since Length() grows with it. For a second turn whose
    // start less the pick-up is 40, the shift is 40 - 0.25 - 9 = 30.75, so the clip's 9.25, when
    // the sound begins, shows the song's 40.
    const float shift = static_cast<float>(start - music::kPickUp) - kScheduled - Length();
    const Turn& turn =
        turns_.emplace_back(Turn{{score, repertoire_, piano_, Performer::Where::Studio, sung}, shift});
    for (const float blow : turn.performer.Blows()) {
      // Length() now includes this turn, so its slot is the last 9 seconds. Blows outside it would
      // fall into another turn or outside the clip.
      if (blow - shift > Length() - kSlot && blow - shift < Length()) blows_.push_back(blow - shift);
    }
  }

  void Write(const Folders& folders) const {
    const auto stanceAt = [this](float time) {
      // The change to the next turn comes 0.375 seconds before its slot, at 8.625 for the second,
      // which is inside the gap and so after the state's 8.25 seconds. The clip's end, which would
      // give one turn too many, stays with the last.
      const Turn& turn =
          turns_[std::min(static_cast<std::size_t>((time + kGap / 2) / kSlot), turns_.size() - 1)];
      return turn.performer.At(time + turn.shift);
    };
    const Figure& figure = repertoire_.figure;
    MotionFile file(Resource());
    file.Add(figure.rig, Record(figure, {"Turns", Length(), /*loop=*/false, stanceAt, blows_}).clip);
    file.Write(folders);
    WriteJson(folders, "Band/Studio/" + figure.name,
              {{"include", figure.member == Member::Doral ? "Band/Drummer" : "Band/" + figure.name},
               {"Animator", {{"initial", "Intro"}, {"states", states_}, {"transitions", transitions_}}}});
  }

 private:
  static constexpr float kGap = 0.75f, kSlot = kScheduled + kSegment + kGap;

  struct Turn {
    Performer performer;
    float shift;  // from the clip's time to the song's
  };

  std::string Resource() const { return "Band/Motions/Studio" + repertoire_.figure.name; }
  float Length() const { return kSlot * static_cast<float>(turns_.size()); }

  const Repertoire repertoire_;
  const Bones piano_;
  std::vector<Turn> turns_;
  std::vector<float> blows_;
  Json states_, transitions_;
};

}  // namespace

void BakeStudio(const Folders& folders) {
  std::vector<music::Score> scores;
  for (const std::string_view code : Define::SONG_NAME)
    scores.push_back(music::LoadScore(folders.Score(code)));

  for (const Member member : kMembers) {
    Turns turns(folders, member);
    // The two enums must agree in their values for this cast to give a member his own stem.
    const auto stem = static_cast<Stem>(member);
    for (const music::Score& score : scores) {
      const std::string segment = score.code + "_SEGMENT_";
      turns.Add(segment + ToUpper(EnumName(stem)), score, music::BusiestStart(score, {stem}, kSegment),
                stem == Stem::Vocal ? score.Events(music::Part::Voice) : std::vector<music::Event>());
      for (const GuestVocal& guest : kGuestVocals) {
        if (guest.code != score.code || guest.member != member) continue;
        // Only the voice is heard, so his hands have nothing to play.
        music::Score unaccompanied = score;
        // Cleared in the copy; the sung events below still come from the full score.
        for (const music::Part part : {music::Part::Drums, music::Part::Guitar, music::Part::Lead})
          unaccompanied.parts[static_cast<int>(part)].clear();
        // Kelm's turn in MTCH becomes MTCH_SEGMENT_VOCAL_(KELM); the bracket makes Add give it a
        // _LIP state too.
        turns.Add(fmt::format("{}VOCAL_({})", segment, ToUpper(EnumName(member))), unaccompanied,
                  score.FindSection(guest.section).time,
                  guest.stem == Stem::Vocal ? score.Events(music::Part::Voice) : SungEvents(score, member));
      }
    }
    turns.Write(folders);
  }
}

}  // namespace zarvo::motion
