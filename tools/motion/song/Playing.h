#pragma once

#include "motion/gestures/Gesture.h"
#include "motion/rig/Figure.h"

// What each part of a score asks of the hands, feet and mouth that play it, as gestures in song time.
namespace zarvo::motion {

// Kelm plays the lead where there is one, and the rhythm guitar elsewhere.
std::vector<music::Event> GuitarEvents(const music::Score& score);
// The lead singer's melody, or for the others the backing voices. Doral sings only when he leads.
std::vector<music::Event> SungEvents(const music::Score& score, Member member);

Gesture PlayGuitar(const std::vector<music::Event>& events);
Gesture PlayBass(const std::vector<music::Event>& events);
Gesture PlayDrums(const music::Score& score, const Figure& doral);
// The `point` of each hand, for a figure on the piano's origin.
Gesture PlayPiano(const music::Score& score, const Bones& piano);

// The jaw alone.
Gesture Mouth(const std::vector<music::Event>& sung);
// Adds to a stance how he strains for the notes: the head goes back, the eyes narrow, the brows rise.
class Strain {
 public:
  explicit Strain(const std::vector<music::Event>& sung);
  void Lay(Stance& stance, float time) const;

 private:
  Track effort_;
};

// The piano with its keys down under the hands of that stance.
models::Pose PressKeys(const Bones& piano, const Stance& pianist);

}  // namespace zarvo::motion
