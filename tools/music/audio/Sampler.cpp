/*
 * Renders notes through FluidSynth with samples from a sound font. PlaySampled copies the notes,
 * lets StartAhead move them forward by the silence their samples begin with, sorts them and then
 * alternates between starting notes and rendering blocks. Sampler hands out the synthesizer's
 * channels and keeps pointers to the notes it plays, which therefore must not move while they
 * sound.
 */
#include "music/audio/Sampler.h"

#include <algorithm>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>
#include <utility>

#include <fluidsynth.h>

#include "platform/base/Error.h"

namespace zarvo::music {
namespace {

// Room for four melodic patches with 16 channels each; a drum kit takes only one.
constexpr int kChannelCount = 64;
constexpr int kBendRange = 24;
constexpr std::size_t kBlock = 64;  // FluidSynth takes events only between blocks of this many frames

float BendAt(const SampledNote& note, double age) {
  // The glide slows down as it nears the note: from -2 semitones, -0.5 are left halfway. Vibrato
  // sets in after 0.2 seconds and is full at 0.5.
  const double left = std::max(0.0, 1 - age / note.glideTime);
  const double depth = note.vibrato * std::clamp((age - 0.2) / 0.3, 0.0, 1.0);
  return static_cast<float>(note.detune + note.glideFrom * left * left +
                            (depth > 0 ? depth * std::sin(2 * std::numbers::pi * 5.6 * age) : 0));
}

// Gives each melodic note a channel of its own, so that it bends alone. The drums of a kit share one,
// so that a closed hi-hat stops an open one.
class Sampler {
 public:
  Sampler() {
    // The synthesizer reads these when it is created, so they have to be set before that.
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
    fluid_settings_setnum(settings_.get(), "synth.gain", 0.5);
    for (const auto& [name, value] : {std::pair{"synth.midi-channels", kChannelCount},
                                      {"synth.dynamic-sample-loading", 1},
                                      {"synth.lock-memory", 0},
                                      {"synth.reverb.active", 0},
                                      {"synth.chorus.active", 0}}) {
      fluid_settings_setint(settings_.get(), name, value);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), SOUND_FONT, 0);
    if (font_ == FLUID_FAILED) throw ContentError(SOUND_FONT, "is no sound font");
  }

  void Start(const SampledNote& note) {
    const int channel = ChannelFor(note.patch);
    // The channel may still hold an earlier note, which must end before its entry is overwritten.
    Release(channel);
    channels_[channel].note = &note;
    channels_[channel].lastUsed = note.time + note.length;
    // Bent before the note starts, so that it does not begin at the pitch of the last one.
    Bend(channel, BendAt(note, 0));
    // At least 1, because a velocity of 0 would mean the end of a note.
    fluid_synth_noteon(synth_.get(), channel, note.key,
                       std::clamp(static_cast<int>(note.force * 127), 1, 127));
  }

  void Render(std::size_t frame, Stereo& out) {
    const double now = static_cast<double>(frame) / kRate;
    for (int channel = 0; channel < static_cast<int>(channels_.size()); ++channel) {
      const SampledNote* note = channels_[channel].note;
      if (!note) continue;
      // Checked once per block, so a note can end up to a block late.
      if (now >= note->time + note->length) {
        Release(channel);
      } else if (note->glideFrom != 0 || note->vibrato != 0) {
        Bend(channel, BendAt(*note, std::max(0.0, now - note->time)));
      }
    }
    // The last block may be shorter, so as not to write past the end.
    const int count = static_cast<int>(std::min(kBlock, out.size() - frame));
    fluid_synth_write_float(synth_.get(), count, &out.left[frame], 0, 1, &out.right[frame], 0, 1);
  }

  void Silence() {
    // Forgetting the notes also drops the pointers to them, which StartAhead needs because its
    // trial note is gone after each round.
    for (Channel& channel : channels_) channel.note = nullptr;
    fluid_synth_all_sounds_off(synth_.get(), -1);
  }

 private:
  struct Channel {
    Patch patch;
    const SampledNote* note = nullptr;
    // The planned end of the last note, kept after its release so that ChannelFor can compare
    // channels.
    double lastUsed = 0;
  };

  int ChannelFor(Patch patch) {
    const std::size_t wanted = patch.bank == kDrumBank ? 1 : 16;
    std::vector<int> owned;
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i) {
      if (channels_[i].patch == patch) owned.push_back(i);
    }
    // New channels are opened until the patch has its full number, so that released notes can ring
    // on. After that the one whose note ends first is reused, and a 17th note at once cuts it off.
    if (owned.size() == wanted) {
      return std::ranges::min(owned, {}, [this](int i) { return channels_[i].lastUsed; });
    }
    // The index in `channels_` is also the synthesizer's channel number, so entries are only ever
    // appended.
    const int channel = static_cast<int>(channels_.size());
    channels_.push_back({patch});
    if (fluid_synth_program_select(synth_.get(), channel, font_, patch.bank, patch.program) == FLUID_FAILED) {
      throw ContentError(SOUND_FONT,
                         fmt::format("cannot play program {} of bank {}", patch.program, patch.bank));
    }
    fluid_synth_pitch_wheel_sens(synth_.get(), channel, kBendRange);
    return channel;
  }

  void Release(int channel) {
    const SampledNote* note = std::exchange(channels_[channel].note, nullptr);
    // Drums get no note-off and ring out by themselves.
    if (note && note->patch.bank != kDrumBank) fluid_synth_noteoff(synth_.get(), channel, note->key);
  }

  void Bend(int channel, float semitones) {
    // The wheel rests at 8192, and one semitone is about 341 steps. The full 24 upwards would give
    // 16384, one too many, hence the clamp.
    const int wheel = 8192 + static_cast<int>(std::lround(semitones / kBendRange * 8192));
    fluid_synth_pitch_bend(synth_.get(), channel, std::clamp(wheel, 0, 16383));
  }

  std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                           delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
  int font_ = 0;
  std::vector<Channel> channels_;
};

// Many of the sound font's samples begin with silence, some with 45 ms of it. Each note is tried out and
// then started that much earlier.
void StartAhead(std::vector<SampledNote>& notes) {
  constexpr double kTrial = 0.09;
  Sampler sampler;
  std::map<std::tuple<int, int, int>, double> delays;
  for (SampledNote& note : notes) {
    if (note.patch.bank == kDrumBank) continue;
    // Each key of a patch is tried only once, and later notes reuse its delay.
    const auto [known, isNew] = delays.try_emplace({note.patch.bank, note.patch.program, note.key});
    if (isNew) {
      const SampledNote trial{.patch = note.patch, .length = 1, .key = note.key, .detune = note.detune};
      // Rounded down to whole blocks, as Render works in those.
      Stereo heard(Frames(kTrial) / kBlock * kBlock);
      sampler.Start(trial);
      for (std::size_t frame = 0; frame < heard.size(); frame += kBlock) sampler.Render(frame, heard);
      sampler.Silence();
      // A quarter of the peak counts as the beginning. The peak itself passes this, so the search
      // ends within the buffer, and for pure silence it stops at once.
      const float audible = 0.25f * Peak(heard);
      std::size_t silent = 0;
      while (std::max(std::abs(heard.left[silent]), std::abs(heard.right[silent])) < audible) ++silent;
      // One block of the delay comes from the synthesizer and not from the sample. PlaySampled
      // allows for that itself.
      known->second = std::max(0.0, static_cast<double>(silent) - kBlock) / kRate;
    }
    note.time -= known->second;
    // Lengthened by as much as it was moved, so that the note still ends when it should.
    note.length += known->second;
  }
}

}  // namespace

Stereo PlaySampled(std::span<const SampledNote> notes, double seconds) {
  Stereo out(Frames(seconds));
  if (notes.empty()) return out;
  std::vector<SampledNote> ordered(notes.begin(), notes.end());
  Sampler sampler;
  StartAhead(ordered);
  // Sorted only now, since notes were moved by different amounts.
  std::ranges::stable_sort(ordered, {}, &SampledNote::time);

  auto next = ordered.begin();
  // The margin of one and a half blocks rounds to the nearest block: a note at frame 200 is
  // started at 128 and heard from 192. It is never off by more than half a block.
  for (std::size_t frame = 0; frame < out.size(); frame += kBlock) {
    // A voice is first heard one block after it is started.
    for (; next != ordered.end() && Frames(next->time) < frame + 3 * kBlock / 2; ++next) sampler.Start(*next);
    sampler.Render(frame, out);
  }
  return out;
}

}  // namespace zarvo::music
