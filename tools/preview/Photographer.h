#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/headless/OffscreenDisplay.h"
#include "platform/render/Camera.h"

namespace zarvo {

// Takes pictures of the running engine's scenes, without a display. It sets the screen's size.
class Photographer {
 public:
  struct Cost {
    double milliseconds;  // the median frame, with one sample a pixel as in the game
    // Processor time, which other work on the machine hardly changes. In software the one thread
    // does the vertices and triangles, and all cores share the pixels.
    double onThisThread, onOtherThreads;
    int drawCalls, triangles;
  };

  // Throws std::runtime_error when there is no OpenGL.
  Photographer(int width, int height);

  // What the screen would show, with smooth edges.
  std::shared_ptr<Texture> Take();
  // What that camera alone sees, with nothing behind it.
  std::shared_ptr<Texture> CutOut(Camera& camera);
  Cost Measure();

 private:
  GlRenderer& Draw(bool smooth);

  std::optional<OffscreenDisplay> display_;
};

// Pictures of one size side by side, in rows from the top.
std::shared_ptr<Texture> ContactSheet(std::span<const std::shared_ptr<Texture>> pictures, int columns);

}  // namespace zarvo
