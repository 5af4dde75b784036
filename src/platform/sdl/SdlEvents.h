#pragma once

#include <vector>

#include <SDL.h>

#include "platform/base/Math.h"

namespace zarvo {

// Passes what happens to the window on to Input, Screen and Application.
class SdlEvents {
 public:
  explicit SdlEvents(SDL_Window* window);

  void Poll();

 private:
  void Handle(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void MeasureScreen();
  Vec2 FractionOf(int x, int y) const;

  struct Finger {
    SDL_TouchID device;
    SDL_FingerID id;
    bool down;
  };

  SDL_Window* window_;
  // SDL never gives a finger's id out again; the game gets the lowest free place in this list, plus 1.
  std::vector<Finger> fingers_;
};

}  // namespace zarvo
