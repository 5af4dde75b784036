#pragma once

#include "motion/gestures/Gesture.h"

namespace zarvo::motion {

// One walk. With no points it only puts the feet down anew.
struct Walk {
  enum class Look {
    Ahead,
    ToTheFront,  // he goes forwards or backwards, turned from the yaw of the end no more than he must
    Unturned,
  };

  float start = 0;
  std::vector<Vec3> points;
  float yaw = 0;      // at the end
  Pair<Place> feet;   // at the end, in the figure's own space
  float step = 0.5f;  // seconds
  float stride = 0.4f;
  Look look = Look::ToTheFront;
};

// Where a figure stands and walks, step by step: a foot is either in the air or still.
class Route {
 public:
  Route(const Place& start, const Pair<Place>& feet);

  // Goes on from where the walk before has ended. Gives the time of arrival.
  float Add(const Walk& walk);

  const Place& End() const { return end_; }
  const std::vector<Span>& Walks() const { return walks_; }
  // From 0 while he stands to 1 while he walks.
  float Pace(float time) const;
  // Places the figure and his feet, and adds the swing of the walk to hips and arms.
  void Lay(Stance& stance, float time) const;

 private:
  // His places at the start, after each stride and at the end.
  std::vector<Place> Stations(const Walk& walk) const;
  void Step(Side side, const Place& to, Span span, float direction);

  Place end_;
  Pair<Place> feet_;  // on the floor
  std::vector<Span> walks_;
  Track travel_, facing_, swing_;
  Pair<Track> plants_, headings_, rolls_;
};

// The feet of a stance.
Pair<Place> FeetOf(const Stance& stance);

}  // namespace zarvo::motion
