#include "platform/sdl/MainLoop.h"

#include <algorithm>
#include <thread>
#include <utility>

#include <glm/common.hpp>

#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/gl/GlRenderer.h"
#include "platform/outside/CrashReporter.h"
#include "platform/outside/DataFolder.h"
#include "platform/scene/World.h"
#include "platform/sdl/GlWindow.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/WindowFit.h"

namespace zarvo {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr glm::ivec2 kLargestFirstSize(1280, 720);
constexpr glm::ivec2 kSmallestSize(640, 360);

// Gives the window its first place and size on the display that it opens on, and shows it. A display
// smaller than the smallest window lowers that limit to what fits.
void PlaceAndShow(SDL_Window* window) {
  const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
  SDL_Rect free{};
  if (SDL_GetDisplayUsableBounds(display, &free) == 0 || SDL_GetDisplayBounds(display, &free) == 0) {
    const DesktopRect place = FitWindow({{free.x, free.y}, {free.w, free.h}}, kLargestFirstSize);
    SDL_SetWindowSize(window, place.size.x, place.size.y);
    SDL_SetWindowPosition(window, place.position.x, place.position.y);
    const glm::ivec2 smallest = glm::min(kSmallestSize, place.size);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
  } else {
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  }
  SDL_ShowWindow(window);
}

// At the display's own rate the swap does the waiting. The limit then lies a little above that rate, and
// only holds back a window whose swap does not wait: a hidden one, or one without vertical sync.
Clock::duration ShortestFrame() {
  const int target = Screen::TargetFrameRate();
  const bool belowDisplay = target > 0 && target < Screen::RefreshRate() - 1;
  const double rate = belowDisplay ? target : Screen::RefreshRate() * 1.05;
  return std::chrono::duration_cast<Clock::duration>(Duration(1 / rate));
}

// The engine, which holds the data folder. A second launch on a held folder says so in a box of its
// own, since it opens no window, and throws on.
std::optional<Engine> StartEngine(EngineOptions options) {
  try {
    return std::make_optional<Engine>(std::move(options));
  } catch (const DataFolderInUse& error) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zarvo", error.what(), nullptr);
    throw;
  }
}

}  // namespace

void RunInWindow(EngineOptions options, const std::function<void()>& launch) {
  // The window and the host are made after the engine, which may find its data folder held and then
  // opens none, and closed after it, whose objects still use them while it ends.
  std::optional<GlWindow> window;
  std::optional<SdlHost> host;
  std::optional<Engine> engine = StartEngine(std::move(options));
  window.emplace(GlWindow::Kind::OnDisplay, kLargestFirstSize.x, kLargestFirstSize.y);
  PlaceAndShow(window->Get());
  // A late frame tears rather than waits for the next refresh, where the driver can do that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  host.emplace();

  Device::Attach(*host, SdlHost::Detect());
  SdlEvents events(window->Get());
  GlRenderer renderer;
  Global<World>().onStepError = CrashReporter::Record;
  launch();

  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  const SdlAudio audio(last);
  while (!Application::IsQuitting()) {
    // The wait comes first, so that a frame sees the freshest input.
    std::this_thread::sleep_until(due);
    events.Poll();

    const Clock::time_point now = Clock::now();
    due = std::max(due + ShortestFrame(), now);
    try {
      engine->Step(Duration(now - std::exchange(last, now)).count());
    } catch (const std::exception& error) {
      CrashReporter::Record(error);
    }

    if (SDL_GetWindowFlags(window->Get()) & SDL_WINDOW_MINIMIZED) continue;
    renderer.DrawFrame(Screen::WindowSize().x, Screen::WindowSize().y);
    SDL_GL_SwapWindow(window->Get());
  }
}

}  // namespace zarvo
