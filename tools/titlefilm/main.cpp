// Makes a tour's title film: the camera sinks down a poster to the band, and the title slides in.

#include <fmt/core.h>

#include "music/audio/Vorbis.h"
#include "platform/anim/Ease.h"
#include "platform/base/Files.h"
#include "platform/render/Texture.h"
#include "video/VideoEncoder.h"

namespace zarvo {
namespace {

constexpr VideoFormat kFormat{.framesPerSecond = 24};
constexpr float kSeconds = 7;
constexpr float kFadeSeconds = 0.6f;
// When the title starts to slide in, which takes half a second.
constexpr float kTitleAt = 3.2f;

// Points outside give the nearest edge pixel, which both the poster's sampling and the sliding
// title rely on.
Vec4 Texel(const Texture& picture, int x, int y) {
  const Color color =
      picture.Pixel(std::clamp(x, 0, picture.Width() - 1), std::clamp(y, 0, picture.Height() - 1));
  return {color.r, color.g, color.b, color.a};
}

Vec4 Sample(const Texture& picture, Vec2 point) {
  // Floor, not a cast, so that points below 0 work as well: -0.25 gives pixel -1 and the part
  // 0.75.
  const glm::ivec2 at(glm::floor(point));
  const Vec2 part = point - Vec2(at);
  return glm::mix(glm::mix(Texel(picture, at.x, at.y), Texel(picture, at.x + 1, at.y), part.x),
                  glm::mix(Texel(picture, at.x, at.y + 1), Texel(picture, at.x + 1, at.y + 1), part.x),
                  part.y);
}

std::vector<std::uint8_t> DrawFrame(const Texture& poster, const Texture& title, float time) {
  const Vec2 size(kFormat.width, kFormat.height);
  // The camera comes to rest 2 seconds before the end.
  const float sunk = Eased(Ease::InOutSine, Clamp01(time / (kSeconds - 2)));
  // Poster pixels per frame pixel: the frame spans 0.7 of the poster's width at first and all of
  // it at the end.
  const float zoom = Lerp(0.7f, 1.0f, sunk) * poster.Size().x / size.x;
  // Rows count from the bottom, as in a Texture, so going from 0.74 to 0.33 moves the view down.
  const Vec2 centre = poster.Size() * Vec2(0.5f, Lerp(0.74f, 0.33f, sunk));
  // With a width of 640 the title is 640 pixels off until 3.2 seconds, 80 off at 3.45 and in place
  // at 3.7. Until then its right edge is repeated over the gap, so that edge must be clear for the
  // poster to show.
  const int slide = static_cast<int>(size.x * (1 - Eased(Ease::OutCubic, Clamp01((time - kTitleAt) * 2))));
  const float light = Clamp01(std::min(time, kSeconds - time) / kFadeSeconds);

  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < kFormat.height; ++y) {
    for (int x = 0; x < kFormat.width; ++x) {
      const Vec4 over = Texel(title, x + slide, y);
      // Takes the title's colour as already multiplied by its alpha.
      const Vec4 color = over + Sample(poster, centre + (Vec2(x, y) - size / 2.0f) * zoom) * (1 - over.a);
      for (int channel = 0; channel < 3; ++channel) {
        pixels.push_back(static_cast<std::uint8_t>(Clamp01(color[channel] * light) * 255));
      }
      // The encoder ignores alpha, but it expects four bytes for each pixel.
      pixels.push_back(255);
    }
  }
  return pixels;
}

std::shared_ptr<Texture> LoadPicture(const char* path) { return Texture::Load({path, ReadFile(path)}); }

void MakeFilm(const char* posterPath, const char* titlePath, const char* songPath, const char* filmPath) {
  const auto poster = LoadPicture(posterPath);
  const auto title = LoadPicture(titlePath);
  VideoEncoder encoder(kFormat);
  for (int frame = 0; frame < static_cast<int>(kSeconds) * kFormat.framesPerSecond; ++frame) {
    encoder.AddFrame(DrawFrame(*poster, *title, static_cast<float>(frame) / kFormat.framesPerSecond));
  }
  music::Stereo sound = music::DecodeVorbis(ReadFile(songPath), songPath, 0, kSeconds);
  // The song fades out over 1.2 seconds, twice as long as the picture.
  music::Fade(sound, 0.05, 2 * kFadeSeconds);
  WriteFile(filmPath, std::move(encoder).Finish(std::move(sound)));
}

}  // namespace
}  // namespace zarvo

int main(int count, char** arguments) {
  if (count != 5) {
    fmt::print(stderr, "usage: make_title_film POSTER.png TITLE.png SONG.ogg FILM.ogv\n");
    return 2;
  }
  try {
    zarvo::MakeFilm(arguments[1], arguments[2], arguments[3], arguments[4]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
