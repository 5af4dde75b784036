#pragma once

#include <map>

#include "motion/gestures/Gesture.h"
#include "motion/rig/Figure.h"

namespace zarvo::motion {

// What a gesture is for; see docs/content/motions.md.
enum class Use { Soft, Medium, Loud, Solo, Piano, Rest, Lull, Phrase, Leap, Finale, Bow, Hands, Clip, Move };

// A member's figure and all that content/motions/<Member>.motions lets him do.
struct Repertoire {
  // Throws ContentError, which names the file and the line.
  Repertoire(const std::filesystem::path& content, Member member);

  // In the order of the file; perhaps none.
  std::vector<const Gesture*> For(Use use) const;
  // The first. Throws ContentError when there is none.
  const Gesture& One(Use use) const;

  Figure figure;
  Stance ready;  // with his instrument; every gesture starts from it
  std::multimap<Use, Gesture> gestures;
};

}  // namespace zarvo::motion
