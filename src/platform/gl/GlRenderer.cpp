/*
 * Draws a frame by sending the running cameras through the scene pass and the effects, and the UI
 * pass after them. Cameras with a target texture come first, and their pictures are copied into
 * the textures that GlDevice hands out; the others share the window. DrawStack serves both kinds:
 * it draws one camera, takes a detour through a second target when effects or a lower resolution
 * call for it, and lays the overlays on top.
 */
#include "platform/gl/GlRenderer.h"

#include <stdexcept>
#include <tuple>

#include "platform/device/Screen.h"
#include "platform/gl/PostPass.h"
#include "platform/gl/ScenePass.h"
#include "platform/gl/UiPass.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Skeleton.h"

namespace zarvo {
namespace {

constexpr float kLeastRenderScale = 0.1f;

void Clear(Color color) {
  // Color is stored multiplied by its alpha: white at alpha 0.5 clears all four channels to 0.5.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::shared_ptr<Texture> ReadPixels(GlSurface surface) {
  auto picture = std::make_shared<Texture>(surface.size.x, surface.size.y);
  surface.Bind();
  glReadPixels(0, 0, surface.size.x, surface.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture->Edit());
  return picture;
}

}  // namespace

class GlRenderer::Passes {
 public:
  Passes() { glGetIntegerv(GL_MAX_SAMPLES, &mostSamples_); }

  void DrawFrame() {
    device.BeginFrame();
    scene_.BeginFrame();
    textureTargets_.DropUnused();
    for (Skeleton* skeleton : Skeleton::Running()) skeleton->Settle();

    // Textures come first, since the screen may show them.
    cameras_.assign(Camera::Running().begin(), Camera::Running().end());
    // Overlays are drawn by DrawStack as part of another camera's stack, not on their own.
    std::erase_if(cameras_, [](const Camera* camera) { return camera->overlay; });
    // False sorts before true, so cameras with a target lead. In each group the lower depth is
    // drawn first, and the serial settles equal depths.
    std::ranges::sort(cameras_, {},
                      [](const Camera* c) { return std::tuple(!c->target, c->depth, c->Serial()); });
    const auto firstOnScreen = std::ranges::find(cameras_, nullptr, &Camera::target);
    std::for_each(cameras_.begin(), firstOnScreen, [this](const Camera* camera) { DrawToTexture(*camera); });
    DrawToWindow({firstOnScreen, cameras_.end()});
    // DrawToWindow ends with the window bound at its full size on each of its paths, so the UI
    // keeps the window's resolution even if the scene was drawn at a lower one.
    ui_.Draw(window.size.x, window.size.y);
  }

  GlSurface SurfaceOf(const Texture& texture) { return textureTargets_.Get(texture).whole.Resolved(); }

  // Declared before the passes, which are built with it and must be destroyed before it.
  GlDevice device;
  GlSurface window;

 private:
  struct TextureTarget {
    explicit TextureTarget(const Texture&) {}

    GlTarget whole, beforeEffects;
  };

  int Samples() const {
    const RenderSettings& settings = Global<RenderSettings>();
    // A software renderer gets one sample unless the settings permit more. Otherwise the driver's
    // limit applies: 8 wanted with a limit of 4 gives 4.
    return device.IsSoftware() && !settings.multisampleInSoftware ? 1
                                                                  : std::min(settings.samples, mostSamples_);
  }

  void DrawToTexture(const Camera& camera) {
    const Texture& texture = *camera.target;
    TextureTarget& target = textureTargets_.Get(texture);
    DrawStack(camera, target.whole.Prepare({texture.Size(), /*depth=*/true, Samples()}), target.beforeEffects,
              1);
    // The samples must be merged first, as glCopyTexSubImage2D cannot read a multisampled
    // framebuffer. It then copies from the resolved one, bound next, into the asset's own texture
    // on unit 0.
    target.whole.Resolve();
    target.whole.Resolved().Bind();
    glBindTexture(GL_TEXTURE_2D, device.NameOf(texture));
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, texture.Width(), texture.Height());
  }

  void DrawToWindow(std::span<const Camera* const> cameras) {
    // A camera that clears hides all before it.
    for (std::size_t i = cameras.size(); i-- > 0;) {
      // The search runs from the last camera backwards. If the first and third of four cameras
      // clear, only the third and fourth are drawn.
      if (!cameras[i]->clear) continue;
      cameras = cameras.subspan(i);
      break;
    }
    // The game may have lowered the screen's resolution below the window's.
    const glm::ivec2 size = glm::max(window.size * glm::ivec2(Screen::Size()) / Screen::WindowSize(), 1);
    // The detour merges several samples or stretches a picture of another size over the window.
    // Without cameras there is nothing to merge or stretch, so the window is cleared directly.
    const bool indirect = (Samples() > 1 || size != window.size) && !cameras.empty();
    const GlSurface surface = indirect ? screen_.Prepare({size, /*depth=*/true, Samples()}) : window;
    surface.Bind();
    // When no camera clears, whatever the buffer held before would show through.
    if (cameras.empty() || !cameras.front()->clear) Clear({0, 0, 0});

    const float scale = std::clamp(Global<RenderSettings>().renderScale, kLeastRenderScale, 1.0f);
    for (const Camera* camera : cameras) DrawStack(*camera, surface, beforeEffects_, scale);
    if (!indirect) return;
    screen_.Resolve();
    post_.Copy(screen_, window);
  }

  void DrawStack(const Camera& camera, GlSurface surface, GlTarget& offScreen, float scale) {
    const PostEffects effects = PostEffects::For(camera);
    // The picture from the detour covers the whole surface when it is put back. A camera that does
    // not clear must keep what is there, so it draws straight into the surface, without effects or
    // a lower scale.
    const bool indirect = camera.clear && (scale < 1 || effects.HasBloom() || effects.HasDepthOfField());
    // Adding 0.5 before the fraction is cut off rounds to the nearest pixel: 721 at a scale of 0.7
    // gives 505.
    const glm::ivec2 size = glm::max(Vec2(surface.size) * scale + 0.5f, 1.0f);
    (indirect ? offScreen.Prepare({size, /*depth=*/true, Samples()}) : surface).Bind();
    // A camera that keeps the colors still needs fresh depth, or nearer things from the camera
    // before would hide its own.
    camera.clear ? Clear(camera.background) : glClear(GL_DEPTH_BUFFER_BIT);
    scene_.Draw(camera);
    if (indirect) {
      // Only the depth of field reads the depth texture, so the extra copying is spared otherwise.
      offScreen.Resolve(/*depthToo=*/effects.HasDepthOfField());
      post_.Draw(offScreen, effects, camera, surface);
    }

    // The surface is bound again by now, so overlays are drawn at its full resolution and
    // untouched by the effects. Clearing the depth puts each wholly in front of what came before.
    for (const Camera* overlay : camera.stack) {
      if (!overlay || !overlay->IsRunning()) continue;
      glClear(GL_DEPTH_BUFFER_BIT);
      scene_.Draw(*overlay);
    }
  }

  ScenePass scene_{device};
  PostPass post_{device};
  UiPass ui_{device};
  GlTarget screen_, beforeEffects_;
  GlCache<Texture, TextureTarget> textureTargets_;
  std::vector<const Camera*> cameras_;
  GLint mostSamples_ = 1;
};

GlRenderer::GlRenderer() : passes_(std::make_unique<Passes>()) {}

// Defaulted here because unique_ptr needs the complete Passes to delete it.
GlRenderer::~GlRenderer() = default;

void GlRenderer::DrawFrame(int width, int height) {
  passes_->window.size = {std::max(width, 1), std::max(height, 1)};
  passes_->DrawFrame();
}

void GlRenderer::Finish() { glFinish(); }

std::shared_ptr<Texture> GlRenderer::Screenshot() const {
  std::shared_ptr<Texture> picture = ReadPixels(passes_->window);
  std::uint8_t* pixels = picture->Edit();
  // Makes each pixel opaque by setting bytes 3, 7, 11 and so on, since the alpha that drawing left
  // behind is no part of what the window shows.
  for (std::size_t i = 3; i < picture->Pixels().size(); i += 4) pixels[i] = 255;
  return picture;
}

std::shared_ptr<Texture> GlRenderer::ReadBack(const RenderTexture& texture) const {
  const GlSurface surface = passes_->SurfaceOf(texture);
  if (surface.size.x == 0) throw std::logic_error("no camera has drawn into this texture");
  return ReadPixels(surface);
}

int GlRenderer::DrawCalls() const { return passes_->device.DrawCalls(); }

int GlRenderer::Triangles() const { return passes_->device.Triangles(); }

}  // namespace zarvo
