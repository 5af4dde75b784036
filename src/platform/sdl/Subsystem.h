#pragma once

#include <SDL.h>

namespace zarvo {

// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  // When it is not, SDL_GetError tells why.
  bool IsRunning() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace zarvo
