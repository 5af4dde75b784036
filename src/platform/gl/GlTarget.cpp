/*
 * Allocates the framebuffers of an off-screen picture and keeps them while the format stays the
 * same. Prepare returns the one to draw into: a multisampled one for several samples, else the one
 * that holds the textures. In the first case Resolve must run between drawing and reading the
 * textures; in the second it does nothing.
 */
#include "platform/gl/GlTarget.h"

namespace zarvo {
namespace {

void AttachTexture(GLenum attachment, GLuint texture, GLenum storage, glm::ivec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // Such storage can never be resized, so a new format needs new names.
  glTexStorage2D(GL_TEXTURE_2D, 1, storage, size.x, size.y);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void AttachSamples(GLenum attachment, GLuint buffer, GLenum storage, const GlTarget::Format& format) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

GlSurface GlTarget::Prepare(const Format& format) {
  if (format != format_) {
    *this = GlTarget();
    // Set after the reset, which replaced the format too. The old names were deleted with the
    // temporary, as moving a GlObject swaps.
    format_ = format;
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    AttachTexture(GL_COLOR_ATTACHMENT0, color_, GL_RGBA8, format.size);
    if (format.depth) AttachTexture(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, format.size);
    if (format.samples > 1) {
      glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
      AttachSamples(GL_COLOR_ATTACHMENT0, sampledColor_, GL_RGBA8, format);
      if (format.depth) AttachSamples(GL_DEPTH_ATTACHMENT, sampledDepth_, GL_DEPTH_COMPONENT24, format);
    }
  }
  return {format.samples > 1 ? sampled_ : resolved_, format.size};
}

void GlTarget::Resolve(bool depthToo) const {
  if (format_.samples <= 1) return;
  const glm::ivec2 size = format_.size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // Merging samples requires equal rectangles on both sides, and depth can only be copied with
  // GL_NEAREST.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                    GL_COLOR_BUFFER_BIT | (depthToo ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
}

}  // namespace zarvo
