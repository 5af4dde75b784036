#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace zarvo {

// Draws the running engine's cameras and canvases with OpenGL ES 3. It is made and destroyed while
// its context is current. The window needs a depth buffer and no multisampling of its own.
class GlRenderer {
 public:
  GlRenderer();
  ~GlRenderer();

  // Draws into the window, whose size in pixels is given.
  void DrawFrame(int width, int height);
  // Waits until all that was asked for is drawn.
  void Finish();
  // The latest frame, before the window's buffers are swapped.
  std::shared_ptr<Texture> Screenshot() const;
  // What a camera drew into that texture. Throws std::logic_error when none has.
  std::shared_ptr<Texture> ReadBack(const RenderTexture& texture) const;

  // Of the latest frame.
  int DrawCalls() const;
  int Triangles() const;

 private:
  class Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace zarvo
