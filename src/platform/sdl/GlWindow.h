#pragma once

#include <memory>

#include "platform/sdl/Subsystem.h"

namespace zarvo {

// A window with an OpenGL ES 3.0 context, which is current on the thread that made it. One on the
// display starts hidden.
class GlWindow {
 public:
  enum class Kind { OnDisplay, Offscreen };

  // Throws std::runtime_error with one line for the player.
  GlWindow(Kind kind, int width, int height);

  SDL_Window* Get() const { return window_.get(); }

 private:
  static Uint32 PrepareVideo(Kind kind);

  Subsystem video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace zarvo
