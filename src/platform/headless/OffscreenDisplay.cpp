/*
 * Renders frames into an offscreen window; the renderer is made after the window and, by member
 * order, destroyed before it.
 */
#include "platform/headless/OffscreenDisplay.h"

#include "platform/device/Screen.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/GlWindow.h"

namespace zarvo {

OffscreenDisplay::OffscreenDisplay()
    : window_(std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, Screen::WindowSize().x,
                                         Screen::WindowSize().y)),
      renderer_(std::make_unique<GlRenderer>()) {}

// Defined here because unique_ptr needs the complete types to delete them.
OffscreenDisplay::~OffscreenDisplay() = default;

GlRenderer& OffscreenDisplay::Draw() {
  renderer_->DrawFrame(Screen::WindowSize().x, Screen::WindowSize().y);
  return *renderer_;
}

}  // namespace zarvo
