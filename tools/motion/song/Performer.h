#pragma once

#include <optional>

#include "motion/song/Playing.h"
#include "motion/song/Staging.h"

namespace zarvo::motion {

// One member playing one song: a groove that suits each section, his steps, his part, and flourishes
// where the part leaves room. The repertoire must outlive him.
class Performer {
 public:
  // In the studio he stays at the origin and keeps both feet on the floor.
  enum class Where { Stage, Studio };

  // `sung` is what he sings, if anything.
  Performer(const music::Score& score, const Repertoire& repertoire, const Bones& piano, Where where,
            const std::vector<music::Event>& sung);

  Stance At(float time) const;
  // The moments at which he strikes something.
  std::vector<float> Blows() const;
  // Null when he stays in one place.
  const Staging* Plan() const { return staging_ ? &*staging_ : nullptr; }

 private:
  // A gesture that counts beats from `zero`, or seconds when it does not loop.
  struct Cue {
    const Gesture* gesture;
    Span span;
    float zero;
  };

  void ChooseGrooves(const music::Score& score);
  void FillRests(const music::Score& score, const std::vector<music::Event>& part);
  bool IsLull(const music::Score& score, Span rest) const;
  void ShapePhrases(const std::vector<music::Event>& sung);
  void AddLeaps(const music::Score& score);
  // The gestures of one use take turns.
  const Gesture& Next(Use use);
  Cue OnTheBeat(Use use, Span span);
  void Lay(const Cue& cue, Stance& stance, float time, float weight) const;
  bool IsAtPiano(Span span) const;
  void SitAtPiano(Stance& stance, float time) const;

  const Repertoire& repertoire_;
  Beat beat_;
  std::optional<Staging> staging_;
  Gesture part_, keys_, mouth_;
  Strain strain_;
  std::vector<Cue> grooves_, flourishes_;
  std::map<Use, std::size_t> turns_;
  std::size_t firstTurn_;
};

}  // namespace zarvo::motion
