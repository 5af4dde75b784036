/*
 * Effects that change a sound in place, from evening out its loudness to adding room and echo.
 * Most run sample by sample and carry a little state from one to the next, such as an envelope, a
 * filter's memory or a DelayLine, which lasts for one call. Reverberate and Echo add to the dry
 * sound and keep its length, so the caller has to leave room at the end for the tail.
 */
#include "music/audio/Effects.h"

#include <algorithm>
#include <array>

#include "music/audio/Filter.h"

namespace zarvo::music {
namespace {

// The share of the way to its goal that a value with that time constant goes in one sample.
float Approach(double seconds) { return static_cast<float>(1 - std::exp(-1 / (seconds * kRate))); }

class DelayLine {
 public:
  // Setting the lowest bit makes the length odd and at least one frame, so even a delay of zero
  // has a sample to read.
  explicit DelayLine(double seconds = 1) : samples_(Frames(seconds) | 1) {}

  // Gives the oldest sample, which the next Write replaces, so each step has to read first.
  float Read() const { return samples_[cursor_]; }
  void Write(float sample) {
    samples_[cursor_] = sample;
    if (++cursor_ == samples_.size()) cursor_ = 0;
  }
  // Passes all frequencies equally loud but smears them in time: a lone 1 comes out as -0.6 at
  // once, then as 0.64 after the delay, then ever weaker.
  float AllPass(float input) {
    const float delayed = Read();
    const float stored = input + 0.6f * delayed;
    Write(stored);
    return delayed - 0.6f * stored;
  }

 private:
  Mono samples_;
  std::size_t cursor_ = 0;
};

}  // namespace

void Normalize(Mono& sound, float rms) {
  // Each block counts by its own power, so that rests and fading tails count for nothing.
  constexpr std::size_t kBlock = 2048;
  double power = 0, squaredPower = 0;
  for (std::size_t start = 0; start + kBlock <= sound.size(); start += kBlock) {
    double block = 0;
    for (std::size_t i = start; i < start + kBlock; ++i) block += sound[i] * sound[i] / kBlock;
    power += block;
    squaredPower += block * block;
  }
  // A sound that is half silence and has a power of 0.04 in its other blocks measures 0.2, as it
  // would without the rest. Silence, or a sound shorter than a block, is left alone.
  if (power > 1e-12) Scale(sound, rms / static_cast<float>(std::sqrt(squaredPower / power)));
}

void Overdrive(Mono& sound, float drive) {
  // The curve is x / sqrt(1 + x^2). Its mean over the step from one sample to the next, taken from its
  // integral, aliases far less than its value would. The bias adds the even harmonics of a valve.
  constexpr double kBias = 0.25;
  double before = kBias, rootBefore = std::sqrt(1 + kBias * kBias);
  const double rest = kBias / rootBefore;
  for (float& sample : sound) {
    const double x = sample * drive + kBias;
    const double root = std::sqrt(1 + x * x);
    // Equal to the difference of the two roots over the difference of the two inputs, but written
    // so that equal samples do not divide by zero. Subtracting `rest` makes silence come out as
    // silence despite the bias.
    sample = static_cast<float>((x + before) / (root + rootBefore) - rest);
    before = x;
    rootBefore = root;
  }
}

void Saturate(Stereo& sound, float ceiling) {
  for (Mono* side : {&sound.left, &sound.right}) {
    for (float& sample : *side) sample /= std::sqrt(1 + sample * sample / (ceiling * ceiling));
  }
}

void Compress(Stereo& sound, const Compressor& compressor) {
  constexpr std::size_t kBlock = 16;
  const float threshold = Gain(compressor.threshold);
  // With a ratio of 4 the exponent is -0.75: a level 12 dB over the threshold is lowered by 9 dB
  // and stays 3 dB over it.
  const float exponent = static_cast<float>(1 / compressor.ratio - 1);
  const float attack = Approach(compressor.attack), release = Approach(compressor.release);
  float envelope = 0, goal = 1, gain = 1;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // The louder side sets one gain for both, so the sound does not wander between them.
    const float level = std::max({std::abs(sound.left[i]), std::abs(sound.right[i]), 1e-6f});
    envelope += (level - envelope) * (level > envelope ? attack : release);
    // The power is worked out only once per block, and the line below smooths the steps this
    // makes.
    if (i % kBlock == 0) goal = envelope > threshold ? std::pow(envelope / threshold, exponent) : 1;
    gain += (goal - gain) / kBlock;
    sound.left[i] *= gain;
    sound.right[i] *= gain;
  }
}

void Limit(std::span<Stereo> sounds, float ceiling) {
  // There must be at least one sound, and all must be as long as the first.
  Mono gains(sounds.front().size(), 1);
  for (Mono Stereo::*side : {&Stereo::left, &Stereo::right}) {
    for (std::size_t i = 0; i < gains.size(); ++i) {
      float up = 0, down = 0;
      for (const Stereo& sound : sounds) {
        up += std::max((sound.*side)[i], 0.0f);
        down -= std::min((sound.*side)[i], 0.0f);
      }
      // Positive and negative samples are summed apart, as the worst choice leaves out those that
      // would cancel. For 0.8, -0.5 and 0.6 under a ceiling of 1, `up` is 1.4 and the gain about
      // 0.71.
      gains[i] = std::min(gains[i], ceiling / std::max({up, down, ceiling}));
    }
  }
  // The gain sinks ahead of a peak and recovers after it.
  const float ahead = Approach(0.002), after = Approach(0.05);
  // Runs backwards to spread each dip to the samples before it. Both passes only ever lower a
  // gain, so the ceiling still holds after them.
  for (std::size_t i = gains.size(); i-- > 1;) {
    gains[i - 1] = std::min(gains[i - 1], gains[i] + (1 - gains[i]) * ahead);
  }
  for (std::size_t i = 1; i < gains.size(); ++i) {
    gains[i] = std::min(gains[i], gains[i - 1] + (1 - gains[i - 1]) * after);
  }
  for (Stereo& sound : sounds) {
    for (std::size_t i = 0; i < gains.size(); ++i) {
      sound.left[i] *= gains[i];
      sound.right[i] *= gains[i];
    }
  }
}

void Reverberate(Stereo& sound, const Room& room) {
  // Eight delay lines that feed one another, behind four all-passes that thicken the first echoes.
  constexpr int kLines = 8;
  constexpr std::array<double, kLines> kLengths = {0.0313, 0.0379, 0.0437, 0.0533,
                                                   0.0611, 0.0719, 0.0827, 0.0971};
  std::array<DelayLine, 4> diffusers = {DelayLine(0.0047), DelayLine(0.0036), DelayLine(0.0127),
                                        DelayLine(0.0093)};
  std::array<DelayLine, kLines> lines;
  std::array<float, kLines> losses{}, damped{};
  for (int k = 0; k < kLines; ++k) {
    lines[k] = DelayLine(kLengths[k] * room.size);
    // Longer lines lose more per pass, so all fall by 60 dB in the same time. A delay of 0.05
    // seconds with a decay of 2 loses 1.5 dB each time round.
    losses[k] = Gain(-60 * kLengths[k] * room.size / room.decay);
  }
  Filter lows = Filter::HighPass(220), highs = Filter::LowPass(7000);
  const float wet = Gain(room.wet) * std::sqrt((1 - losses[4] * losses[4]) / kLines) * 1.4f;

  for (std::size_t i = 0; i < sound.size(); ++i) {
    float input = highs(lows((sound.left[i] + sound.right[i]) / 2));
    for (DelayLine& diffuser : diffusers) input = diffuser.AllPass(input);
    std::array<float, kLines> v;
    // Smooths what comes out of each line, so the high tones die away sooner than the low ones.
    for (int k = 0; k < kLines; ++k) v[k] = damped[k] += 0.7f * (lines[k].Read() - damped[k]);
    // Mixes every line into every other by sums and differences over spans of 1, 2 and 4. This
    // multiplies the energy by eight, which the factor 0.35355, or 1 / sqrt(8), undoes on writing.
    // Without it the loop would grow.
    for (int span = 1; span < kLines; span *= 2) {
      for (int k = 0; k < kLines; ++k) {
        if (k & span) continue;
        const float difference = v[k] - v[k + span];
        v[k] += v[k + span];
        v[k + span] = difference;
      }
    }
    // Two different mixtures go to the two sides, which makes the room sound wide.
    sound.left[i] += wet * v[1];
    sound.right[i] += wet * v[6];
    for (int k = 0; k < kLines; ++k) lines[k].Write(input + v[k] * losses[k] * 0.35355f);
  }
}

void Echo(Stereo& sound, double delay, float feedback, double wet) {
  DelayLine left(delay), right(delay);
  Filter lows = Filter::HighPass(300), highs = Filter::LowPass(3200);
  const float gain = Gain(wet);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // Each crossing takes the root of the feedback, so a round trip takes all of it. At 0.25 the
    // repeats are 1 on the left, 0.5 on the right and 0.25 on the left, before filtering. Feedback
    // must stay below 1 for them to die away.
    const float first = left.Read(), second = right.Read() * std::sqrt(feedback);
    left.Write(highs(lows((sound.left[i] + sound.right[i]) / 2 + second * std::sqrt(feedback))));
    right.Write(first);
    sound.left[i] += gain * first;
    sound.right[i] += gain * second;
  }
}

}  // namespace zarvo::music
