#pragma once

#include <memory>

namespace zarvo {

class GlRenderer;
class GlWindow;

// Draws the running engine's frames without a display, at the size that the screen's window has when it
// is made. It must end before the engine does.
class OffscreenDisplay {
 public:
  // Throws std::runtime_error when the machine cannot draw at all.
  OffscreenDisplay();
  ~OffscreenDisplay();

  // Draws the present frame. The renderer can then give its picture.
  GlRenderer& Draw();

 private:
  std::unique_ptr<GlWindow> window_;
  std::unique_ptr<GlRenderer> renderer_;
};

}  // namespace zarvo
