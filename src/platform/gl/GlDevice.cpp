/*
 * Keeps one GL texture for each asset in use and sends its pixels again when the revision differs
 * from the one last sent. Bind and NameOf both go through Upload, which leaves the texture bound
 * to unit 0. Bind then adds the smaller copies if they are wanted and picks one of four sampler
 * objects, so one texture can be drawn with different filtering and wrapping.
 */
#include "platform/gl/GlDevice.h"

#include <vector>

#include "platform/base/Strings.h"

namespace zarvo {
namespace {

// Gives each pair of flags its own place: neither is 0, repeat 1, mipmaps 2 and both 3.
std::size_t IndexOf(Sampling sampling) { return (sampling.repeat ? 1 : 0) + (sampling.mipmaps ? 2 : 0); }

// Fills the smaller copies of the bound texture, each the mean of two by two pixels of the one above. This
// is much quicker than the driver's own way in software, which builds a program for it at the first call.
void UploadMipmaps(const Texture& texture) {
  const bool gray = texture.GetFormat() == Texture::Format::Gray;
  const int channels = gray ? 1 : 4;
  std::vector<std::uint8_t> below, next;
  const std::uint8_t* above = texture.Pixels().data();
  glm::ivec2 size(texture.Width(), texture.Height());
  for (int level = 1; size.x > 1 || size.y > 1; ++level) {
    // Each side is halved and rounded down, but not below 1, as OpenGL expects of a complete
    // chain: 5 by 1 is followed by 2 by 1 and 1 by 1.
    const glm::ivec2 smaller = glm::max(size / 2, 1);
    next.resize(static_cast<std::size_t>(smaller.x) * smaller.y * channels);
    for (int y = 0; y < smaller.y; ++y) {
      const std::size_t top = static_cast<std::size_t>(2 * y) * size.x;
      // A picture one pixel high has no second row, so its only row is read twice. The columns
      // below are treated likewise.
      const std::size_t bottom = static_cast<std::size_t>(std::min(2 * y + 1, size.y - 1)) * size.x;
      for (int x = 0; x < smaller.x; ++x) {
        const std::size_t left = 2 * x, right = std::min(2 * x + 1, size.x - 1);
        for (int c = 0; c < channels; ++c) {
          const auto at = [&](std::size_t pixel) { return unsigned{above[pixel * channels + c]}; };
          const unsigned sum = at(top + left) + at(top + right) + at(bottom + left) + at(bottom + right);
          // Adding 2 rounds to the nearest value: a sum of 7 gives 2, not 1.
          next[(static_cast<std::size_t>(y) * smaller.x + x) * channels + c] =
              static_cast<std::uint8_t>((sum + 2) / 4);
        }
      }
    }
    glTexImage2D(GL_TEXTURE_2D, level, gray ? GL_R8 : GL_RGBA8, smaller.x, smaller.y, 0,
                 gray ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, next.data());
    // The level just made becomes the source of the next one, and the older buffer is free to be
    // written again.
    below.swap(next);
    above = below.data();
    size = smaller;
  }
}

}  // namespace

GlDevice::GlDevice() {
  std::fill_n(white_->Edit(), 4, 255);
  for (const Sampling sampling : {Sampling{false, false}, {true, false}, {false, true}, {true, true}}) {
    const GLuint sampler = samplers_[IndexOf(sampling)];
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                        sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glSamplerParameteri(sampler, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  software_ = name && (Contains(name, "llvmpipe") || Contains(name, "softpipe"));
}

void GlDevice::Bind(const Texture* texture, Sampling sampling) {
  if (!texture) texture = white_.get();
  Uploaded& uploaded = Upload(*texture);
  // The smaller copies of a render texture would be stale in the next frame.
  if (texture->Pixels().empty()) sampling.mipmaps = false;
  // The flag is set here and cleared by Upload, so the copies are made once for each change of the
  // pixels. They go to the texture that Upload has just bound.
  if (sampling.mipmaps && !std::exchange(uploaded.hasMipmaps, true)) UploadMipmaps(*texture);
  glBindSampler(0, samplers_[IndexOf(sampling)]);
}

GLuint GlDevice::NameOf(const Texture& texture) { return Upload(texture).name; }

GlDevice::Uploaded& GlDevice::Upload(const Texture& texture) {
  Uploaded& uploaded = textures_.Get(texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, uploaded.name);
  // `filled` tells a new entry, whose revision of 0 means nothing yet, from one that is up to
  // date.
  if (uploaded.filled && uploaded.revision == texture.Revision()) return uploaded;

  const bool gray = texture.GetFormat() == Texture::Format::Gray;
  const GLenum layout = gray ? GL_RED : GL_RGBA;
  const void* pixels = texture.Pixels().empty() ? nullptr : texture.Pixels().data();
  // Rows are packed without gaps. At the default alignment of 4, a gray picture 5 pixels wide
  // would be read as if its rows took 8 bytes. UploadMipmaps relies on this setting too.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (uploaded.filled) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), layout, GL_UNSIGNED_BYTE,
                    pixels);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, gray ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0, layout,
                 GL_UNSIGNED_BYTE, pixels);
  }
  uploaded.revision = texture.Revision();
  uploaded.filled = true;
  uploaded.hasMipmaps = false;
  return uploaded;
}

void GlDevice::DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
  // With an index buffer bound, the pointer is taken as an offset in bytes: first index 6 becomes
  // 24.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)),
                          static_cast<GLsizei>(instances));
  ++drawCalls_;
  triangles_ += static_cast<int>(indexCount / 3 * instances);
}

void GlDevice::DrawArrays(std::size_t firstVertex, std::size_t vertexCount) {
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
  ++drawCalls_;
  triangles_ += static_cast<int>(vertexCount / 3);
}

void GlDevice::BeginFrame() {
  drawCalls_ = triangles_ = 0;
  textures_.DropUnused();
}

}  // namespace zarvo
