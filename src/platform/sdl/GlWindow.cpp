#include "platform/sdl/GlWindow.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace zarvo {
namespace {

constexpr const char* kNoDisplay = "there is no display to open a window on";

bool HasVariable(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

// With no display SDL falls back on a driver that shows nothing.
bool FellBackOnNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !HasVariable("SDL_VIDEODRIVER");
}

// What Mesa's driver holds in its static variables would count as leaked once it is unloaded.
void KeepDriverForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
  std::vector<std::string> loaded;
  const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
    static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &loaded);
  for (const std::string& path : loaded) {
    if (path.ends_with("_dri.so") || path.find("_mesa.so") != path.npos)
      dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
#endif
}

}  // namespace

GlWindow::GlWindow(Kind kind, int width, int height) : video_(PrepareVideo(kind)) {
  if (kind == Kind::OnDisplay && (!video_.IsRunning() || FellBackOnNothing())) {
    throw std::runtime_error(kNoDisplay);
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  // A window on the display is shown by its owner, once it has a place there.
  const Uint32 hidden = kind == Kind::OnDisplay ? SDL_WINDOW_HIDDEN : 0;
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | hidden;
  window_.reset(
      SDL_CreateWindow("Zarvo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) throw std::runtime_error(std::string("cannot draw with OpenGL ES 3.0: ") + SDL_GetError());
  KeepDriverForLeakCheck();
}

Uint32 GlWindow::PrepareVideo(Kind kind) {
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the events, so an interrupt must not become one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!HasVariable("WAYLAND_DISPLAY") && !HasVariable("XDG_RUNTIME_DIR")) {
    // Wayland cannot work then, and its library would print a complaint of its own.
    if (!HasVariable("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Mouse and touchscreen each make their own fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  return SDL_INIT_VIDEO;
}

}  // namespace zarvo
