#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "performance/chart/BeatData.h"
#include "platform/base/Math.h"

namespace zarvo {

class Note;

// Plays the notes as a person does: it watches them come, and presses the screen or the keys. It
// changes nothing in the game by any other way.
class Robot {
 public:
  enum class Hands { Off, Touch, Keys };

  struct Style {
    Hands hands = Hands::Off;
    // Its timing error in seconds: the standard deviation, and how late it is on average.
    double spread = 0;
    double lateness = 0;
  };

  explicit Robot(std::uint64_t seed);

  void SetStyle(Style style);
  // Decides what it presses in the coming frame, of that length.
  void Act(double seconds);

 private:
  struct Lane {
    int finger = 0;
    bool isDown = false;
    int triedNote = -1;
  };

  struct Half {
    int chain = 0;  // the group that its thumb is following, and on which lane
    int chainLane = 0;
    int flickFramesLeft = 0;
    int triedNote = -1;
  };

  double ErrorFor(const Note& note) const;
  // The note wants playing in the frame that ends `framesAhead` frames from now.
  bool IsDue(const Note& note, int framesAhead) const;
  bool MayTry(const Note& note, int triedNote) const;
  // The first note of the lane that is neither in a chain nor lost.
  static const Note* NextSingle(int lane, bool swipe);
  const Note* FirstChainPoint(int half);

  // The lane on which that half's thumb must rest, or -1.
  int FollowChain(int half);
  void PlayLane(int lane, bool mustRest);
  void PlaySwipes();

  void Press(int lane);
  void Lift(int lane);
  void Slide(int from, int to);
  void Flick(int half, Define::INPUT_STATUS direction) const;
  void LiftAll();

  std::uint64_t seed_;
  Style style_;
  double frameSeconds_ = 0;
  std::array<Lane, kLaneCount> lanes_;
  std::array<Half, 2> halves_;
  std::vector<int> lostChains_;
};

}  // namespace zarvo
