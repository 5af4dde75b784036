#pragma once

#include <array>

#include "platform/gl/GlCache.h"
#include "platform/gl/GlObject.h"
#include "platform/render/Texture.h"

namespace zarvo {

struct Sampling {
  bool repeat = false;
  // Smoother when drawn at under half its size, and slower in software.
  bool mipmaps = false;
};

// What all passes of one OpenGL context share: the textures and the count of draw calls.
class GlDevice {
 public:
  GlDevice();

  // Binds the texture to unit 0, uploading it when it is new or changed. Null is plain white.
  void Bind(const Texture* texture, Sampling sampling = {});
  // Uploads it likewise; leaves unit 0 bound to it.
  GLuint NameOf(const Texture& texture);

  // Draws triangles from the bound vertex array, whose indices are of 32 bits, and counts the call.
  void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);
  void DrawArrays(std::size_t firstVertex, std::size_t vertexCount);

  void BeginFrame();
  int DrawCalls() const { return drawCalls_; }
  int Triangles() const { return triangles_; }
  bool IsSoftware() const { return software_; }

 private:
  struct Uploaded {
    explicit Uploaded(const Texture&) {}

    GlTexture name;
    unsigned revision = 0;
    bool filled = false;
    bool hasMipmaps = false;
  };

  Uploaded& Upload(const Texture& texture);

  GlCache<Texture, Uploaded> textures_;
  std::array<GlSampler, 4> samplers_;
  std::shared_ptr<Texture> white_ = std::make_shared<Texture>(1, 1);
  int drawCalls_ = 0;
  int triangles_ = 0;
  bool software_ = false;
};

}  // namespace zarvo
