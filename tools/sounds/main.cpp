// Makes the sounds of one file of recipes.

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "music/audio/Effects.h"
#include "music/audio/Vorbis.h"
#include "platform/base/Files.h"
#include "sounds/Sources.h"

namespace zarvo::sounds {
namespace {

using namespace music;

// The level to which a layer is brought before its "db" is added, so that "db" compares layers
// whatever their sources put out.
constexpr double kLayerLoudness = -20;

// A loop is cut from a longer sound once that is in full swing, and its end is blended into its start.
constexpr double kLoopRunUp = 3;
constexpr double kLoopBlend = 0.4;

struct Source {
  std::string_view kind;
  Stereo (*make)(Layer&, double, Dice&);
};

constexpr Source kSources[] = {
    {"notes", Notes},     {"tone", Tone},   {"noise", Noise},       {"patter", Patter},
    {"creak", Creak},     {"voice", Voice}, {"cheers", Cheers},     {"boos", Boos},
    {"chatter", Chatter}, {"claps", Claps}, {"whistles", Whistles},
};

// Layers work in the order written: a "room" puts its echo on all that was added before it, and
// later layers stay dry.
void AddLayer(Stereo& sound, Layer& layer, Dice& dice) {
  if (layer.Kind() == "room") {
    return Reverberate(sound, {layer.Number("decay"), layer.Number("size", 0.5), layer.Number("db")});
  }
  const Source* source = std::ranges::find(kSources, layer.Kind(), &Source::kind);
  if (source == std::end(kSources)) layer.Fail(fmt::format("there is no layer \"{}\"", layer.Kind()));
  const double at = layer.Number("at", 0);
  // Without "for" a layer lasts to the end: at 1 in a sound of 4 seconds, it gets 3.
  const double seconds = layer.Number("for", static_cast<double>(sound.size()) / kRate - at);
  Stereo made = source->make(layer, seconds, dice);
  Scale(made, 1 / Peak(made));
  Level(made, kLayerLoudness + layer.Number("db", 0));
  const double every = layer.Number("every", 0);
  // The repeats are copies of one made sound, not new draws. With at 1, every 0.5 and times 3 they
  // start at 2, 1.5 and 1.
  for (int i = static_cast<int>(layer.Number("times", 1)); i-- > 0;) Add(sound, made, 1, at + i * every);
}

// A loop of 5 seconds is cut from 3 to 8, and its last 0.4 is blended into what came from 2.6 to
// 3. Its final sample is then the one just before its first, so the seam runs on smoothly. The
// loop must not be shorter than the blend.
Stereo CloseLoop(const Stereo& sound, double seconds) {
  Stereo loop = Slice(sound, kLoopRunUp, seconds);
  const Stereo before = Slice(sound, kLoopRunUp - kLoopBlend, kLoopBlend);
  for (Mono Stereo::*side : {&Stereo::left, &Stereo::right}) {
    for (std::size_t i = 0; i < before.size(); ++i) {
      const float share = static_cast<float>(i + 1) / before.size();
      float& sample = (loop.*side)[loop.size() - before.size() + i];
      // Square roots keep the power even, as the two parts are unlike sounds.
      sample = std::sqrt(1 - share) * sample + std::sqrt(share) * (before.*side)[i];
    }
  }
  return loop;
}

Stereo MakeSound(Recipe& recipe) {
  // "for" is not read when there is a loop, so a recipe that has both is refused at the end.
  const double loop = recipe.whole.Number("loop", 0);
  const double seconds = loop > 0 ? loop + kLoopRunUp : recipe.whole.Number("for");
  Stereo sound(Frames(seconds));
  // Seeded by the name and shared by the layers in turn: renaming a sound, or changing how much
  // one layer draws, changes the rest.
  Dice dice(recipe.name);
  for (Layer& layer : recipe.layers) {
    AddLayer(sound, layer, dice);
    layer.CheckAllRead();
  }
  if (loop > 0) {
    sound = CloseLoop(sound, loop);
  } else {
    Fade(sound, 0.001, seconds / 4);
  }
  // Written this way round so that a peak that is not a number is refused too.
  if (!(Peak(sound) > 0)) recipe.whole.Fail("the sound is silent");
  Level(sound, recipe.whole.Number("lufs"));
  Limit({&sound, 1}, Gain(-3));
  recipe.whole.CheckAllRead();
  return sound;
}

}  // namespace
}  // namespace zarvo::sounds

int main(int count, char** arguments) try {
  using namespace zarvo;
  if (count < 3) throw std::invalid_argument("usage: make_sounds RECIPES FOLDER...");
  for (sounds::Recipe& recipe : sounds::ReadRecipes(ReadFile(arguments[1]), arguments[1])) {
    // Encoded once for all folders. An error stops the run, but sounds already written stay.
    const std::string bytes = music::EncodeVorbis(sounds::MakeSound(recipe));
    for (int i = 2; i < count; ++i)
      WriteFile(std::filesystem::path(arguments[i]) / (recipe.name + ".ogg"), bytes);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
