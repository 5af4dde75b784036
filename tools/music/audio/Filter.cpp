/*
 * Computes the coefficients of second-order filters and runs sounds through chains of them. Each
 * factory takes the cosine and `alpha` from CornerAt and passes three numerator and three
 * denominator terms to the constructor, which divides them by the fourth.
 */
#include "music/audio/Filter.h"

#include <numbers>

namespace zarvo::music {
namespace {

struct Corner {
  double cosine, alpha;
};

// `hertz` must lie below half the sample rate, beyond which `alpha` turns negative and the filter
// unstable.
Corner CornerAt(double hertz, double q) {
  const double angle = 2 * std::numbers::pi * hertz / kRate;
  return {std::cos(angle), std::sin(angle) / (2 * q)};
}

}  // namespace

Filter Filter::LowPass(double hertz, double q) {
  const auto [c, alpha] = CornerAt(hertz, q);
  return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Filter Filter::HighPass(double hertz, double q) {
  const auto [c, alpha] = CornerAt(hertz, q);
  return {(1 + c) / 2, -1 - c, (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Filter Filter::BandPass(double hertz, double q) {
  const auto [c, alpha] = CornerAt(hertz, q);
  return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
}

Filter Filter::Bell(double hertz, double decibels, double q) {
  const auto [c, alpha] = CornerAt(hertz, q);
  // Half the decibels, because the gain acts in both numerator and denominator: for 6 dB each
  // contributes 3.
  const double a = Gain(decibels / 2);
  return {1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a};
}

Filter Filter::HighShelf(double hertz, double decibels) {
  const auto [c, alpha] = CornerAt(hertz, 0.707);
  const double a = Gain(decibels / 2);
  const double slope = 2 * std::sqrt(a) * alpha;
  return {a * (a + 1 + (a - 1) * c + slope), -2 * a * (a - 1 + (a + 1) * c),
          a * (a + 1 + (a - 1) * c - slope), a + 1 - (a - 1) * c + slope,
          2 * (a - 1 - (a + 1) * c),         a + 1 - (a - 1) * c - slope};
}

void Filter::Retune(const Filter& other) {
  // Keeping the memory avoids a click when the response changes in mid-sound.
  const double z1 = z1_, z2 = z2_;
  *this = other;
  z1_ = z1;
  z2_ = z2;
}

// Taken by value, so each call works on its own copies and the two sides of a stereo sound do not
// share memory.
void Equalize(Mono& sound, std::vector<Filter> filters) {
  for (float& sample : sound) {
    float value = sample;
    for (Filter& filter : filters) value = filter(value);
    sample = value;
  }
}

void Equalize(Stereo& sound, const std::vector<Filter>& filters) {
  Equalize(sound.left, filters);
  Equalize(sound.right, filters);
}

}  // namespace zarvo::music
