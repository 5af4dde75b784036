#include "music/render/Mix.h"

#include <map>

#include "music/audio/Effects.h"
#include "music/render/Instruments.h"
#include "platform/base/Error.h"
#include "platform/base/Names.h"

namespace zarvo::music {
namespace {

// Vorbis moves peaks by up to about a decibel.
constexpr double kCeiling = -2;

struct Channel {
  Stereo (*play)(const Take&, Dice&);
  double loudness;  // LUFS while it plays, before the song is levelled
  double softer;    // dB that it gives up in a soft section, and a third of that in a medium one
  double echo = 0;  // dB of the repeats; 0 for none
};

// By Part.
constexpr Channel kChannels[kPartCount] = {
    {PlayDrums, -21, 3},         {PlayBass, -23, 2.5},     {PlayGuitar, -22.5, 4},
    {PlayGuitar, -21.5, 3, -12}, {PlayVoice, -21, 3, -15}, {PlayVoice, -27, 3},
    {PlayKeys, -28, 2},          {PlayKeys, -26.5, 2},     {PlayKeys, -29, 2},
};
constexpr double kPianoLift = 2.5;

// By Stem. The drums bring their own room and the bass stays dry.
constexpr Room kRooms[kStemCount] = {{1.1, 0.6, -16}, {}, {1.7, 0.9, -13}, {}, {1.5, 0.8, -13},
                                     {2.0, 1.0, -8}};

// Moves the fader with the energy of the sections.
void Ride(Stereo& sound, const Score& score, double softer) {
  constexpr double kAhead = 0.04;
  float gain = 1;
  std::size_t i = 0;
  for (const Section& section : score.sections) {
    const float goal = Gain(section.energy == Energy::Soft     ? -softer
                            : section.energy == Energy::Medium ? -softer / 3
                                                               : 0);
    const bool isLast = &section == &score.sections.back();
    for (const std::size_t end = isLast ? sound.size() : Frames(section.time + section.length - kAhead);
         i < end; ++i) {
      gain += (goal - gain) * 0.001f;
      sound.left[i] *= gain;
      sound.right[i] *= gain;
    }
  }
}

Stereo PlayPart(const Score& score, Part part) {
  const Channel& channel = kChannels[static_cast<int>(part)];
  std::map<std::string_view, std::vector<Event>> bySound;
  for (Event event : score.Events(part)) {
    const Section& section = score.SectionOf(event);
    if (section.energy == Energy::Soft) event.force *= 0.9f;
    bySound[section.sounds[static_cast<int>(part)]].push_back(std::move(event));
  }

  Stereo out(Frames(score.Length()));
  Dice dice(score.code + std::string(EnumName(part)));
  for (const auto& [sound, events] : bySound) {
    try {
      Stereo played = channel.play({part, sound, events, score.Length(), score.singer}, dice);
      Level(played, channel.loudness + (sound == "piano" ? kPianoLift : 0));
      Add(out, played);
    } catch (const std::invalid_argument& error) {
      throw ContentError(fmt::format("{}:{}", score.file, score.SectionOf(events.front()).line),
                         error.what());
    }
  }
  Ride(out, score, channel.softer);
  if (channel.echo != 0) Echo(out, 0.75 * score.bars[score.bars.size() / 2].beat, 0.3f, channel.echo);
  return out;
}

}  // namespace

Stereo Sum(const std::vector<Stereo>& stems) {
  Stereo sum(stems.front().size());
  for (const Stereo& stem : stems) Add(sum, stem);
  return sum;
}

std::vector<Stereo> MixStems(const Score& score) {
  std::vector<Stereo> stems(kStemCount, Stereo(Frames(score.Length())));
  for (int index = 0; index < kPartCount; ++index) {
    const Part part = static_cast<Part>(index);
    if (!score.Events(part).empty()) Add(stems[static_cast<int>(StemOf(part))], PlayPart(score, part));
  }
  for (int stem = 0; stem < kStemCount; ++stem) {
    if (kRooms[stem].decay > 0) Reverberate(stems[stem], kRooms[stem]);
    Fade(stems[stem], 0, 1.5);
  }
  const float gain = Gain(kSongLoudness - Loudness(Sum(stems)));
  for (Stereo& stem : stems) Scale(stem, gain);
  Limit(stems, Gain(kCeiling));
  return stems;
}

}  // namespace zarvo::music
