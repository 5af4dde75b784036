/*
 * Draws the engine's current state off screen, and reads it back as a picture or times the
 * drawing. The drawing goes through Draw(), which sets the sampling anew each time, so pictures
 * and measurements can alternate. Nothing here steps the engine, so calls in a row show the same
 * moment. ContactSheet() is separate and joins finished pictures into one.
 */
#include "preview/Photographer.h"

#include <ctime>

#include "platform/device/Screen.h"
#include "platform/gl/GlRenderer.h"
#include "platform/render/RenderSettings.h"

namespace zarvo {
namespace {

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Photographer::Photographer(int width, int height) {
  // The size has to be set before the display is built, which is why the display is an optional
  // and not a plain member that would exist before this body runs.
  Screen::SetWindowSize(width, height);
  display_.emplace();
}

std::shared_ptr<Texture> Photographer::Take() { return Draw(/*smooth=*/true).Screenshot(); }

std::shared_ptr<Texture> Photographer::CutOut(Camera& camera) {
  const auto target = std::make_shared<RenderTexture>(Screen::WindowSize().x, Screen::WindowSize().y);
  // The camera is lent a target of the window's size and a background with zero alpha, and gets
  // its own back once the frame is drawn. The pixels are in `target` by then.
  const Asset<RenderTexture> ownTarget = std::exchange(camera.target, target);
  const Color ownBackground = std::exchange(camera.background, Color{0, 0, 0, 0});
  const GlRenderer& renderer = Draw(/*smooth=*/true);
  camera.target = ownTarget;
  camera.background = ownBackground;
  return renderer.ReadBack(*target);
}

Photographer::Cost Photographer::Measure() {
  constexpr std::array kClocks = {CLOCK_MONOTONIC, CLOCK_THREAD_CPUTIME_ID, CLOCK_PROCESS_CPUTIME_ID};
  constexpr std::size_t kFrames = 61;
  // One frame is drawn ahead of the 61 timed ones and is not counted.
  const GlRenderer& renderer = Draw(/*smooth=*/false);
  std::array<std::array<double, kFrames>, kClocks.size()> spent{};
  for (std::size_t frame = 0; frame < kFrames; ++frame) {
    // Start times go in as negatives, so that adding the end time leaves the difference.
    for (std::size_t i = 0; i < kClocks.size(); ++i) spent[i][frame] = -Milliseconds(kClocks[i]);
    Draw(/*smooth=*/false).Finish();
    for (std::size_t i = 0; i < kClocks.size(); ++i) spent[i][frame] += Milliseconds(kClocks[i]);
  }
  // Each clock's times are sorted by themselves, so the medians may come from different frames.
  // The process clock includes this thread: 12 ms for the process and 5 ms here leave 7 ms for the
  // others.
  std::ranges::for_each(spent, std::ranges::sort);
  const auto median = [&spent](std::size_t clock) { return spent[clock][kFrames / 2]; };
  return {median(0), median(1), median(2) - median(1), renderer.DrawCalls(), renderer.Triangles()};
}

GlRenderer& Photographer::Draw(bool smooth) {
  Global<RenderSettings>().multisampleInSoftware = smooth;
  return display_->Draw();
}

std::shared_ptr<Texture> ContactSheet(std::span<const std::shared_ptr<Texture>> pictures, int columns) {
  constexpr std::size_t kPixelBytes = 4;
  const int count = static_cast<int>(pictures.size());
  // Needs at least one picture, and `columns` of at least 1. The first picture's size is taken for
  // the others too.
  const int width = pictures.front()->Width(), height = pictures.front()->Height();
  columns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  auto sheet = std::make_shared<Texture>(width * columns, height * rows);
  const std::size_t line = width * kPixelBytes;
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < height; ++y) {
      // Row 0 of a texture is its lowest, so the first pictures go to the highest rows. With 5
      // pictures in 4 columns there are 2 rows: picture 0 starts at y = height, and picture 4 at y
      // = 0.
      const int sheetY = (rows - 1 - i / columns) * height + y;
      std::copy_n(&pictures[i]->Pixels()[y * line], line,
                  sheet->Edit() + (sheetY * columns + i % columns) * line);
    }
  }
  return sheet;
}

}  // namespace zarvo
