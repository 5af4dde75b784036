#pragma once

#include <map>
#include <vector>

namespace zarvo {

// Compares picture and sound: when each note, as it is drawn, crosses its ring, against when its
// stem plays the note's sample.
class RingCrossings {
 public:
  // Call it between every two frames.
  void Watch();
  // In seconds, for each note so far; above 0 the picture is late.
  const std::vector<double>& Errors() const { return errors_; }

 private:
  struct Sighting {
    double beforeRing;  // in units
    double stemTime;
  };

  std::map<int, Sighting> lastSeen_;  // by note
  std::vector<double> errors_;
};

}  // namespace zarvo
