#pragma once

#include <vector>

#include "music/audio/Sound.h"

namespace zarvo::music {

// A second-order filter.
class Filter {
 public:
  static Filter LowPass(double hertz, double q = 0.707);
  static Filter HighPass(double hertz, double q = 0.707);
  static Filter BandPass(double hertz, double q);
  static Filter Bell(double hertz, double decibels, double q = 1);
  static Filter HighShelf(double hertz, double decibels);

  float operator()(float input) {
    // The offset keeps silence out of the denormal numbers, which are a hundred times slower.
    const double x = input + 1e-15;
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y + 1e-15);
  }

  // Takes the response of `other` and keeps its own memory, for a sweep.
  void Retune(const Filter& other);

 private:
  Filter(double b0, double b1, double b2, double a0, double a1, double a2)
      : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

  double b0_, b1_, b2_, a1_, a2_;
  double z1_ = 0, z2_ = 0;
};

void Equalize(Mono& sound, std::vector<Filter> filters);
void Equalize(Stereo& sound, const std::vector<Filter>& filters);

}  // namespace zarvo::music
