/*
 * Turns sprite renderers and particle systems into triangles in the world, appended to the
 * caller's list. A sprite is cut into spans along x and along y, and each pair of spans gives a
 * quad. A particle gives one quad, in the camera's plane or in its object's. Both paths end in
 * Premultiplied and AddQuad.
 */
#include "platform/render/Quads.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace zarvo {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

constexpr int kMostTiles = 256;

Bytes Premultiplied(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  const auto byte = [alpha](float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f);
  };
  // Passing 1 gives the opacity itself. White at opacity 0.5 becomes 128 in each colour, with an
  // opacity of 128 under alpha blending and 0 under additive.
  return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

void AddQuad(Vec3 corner, Vec3 right, Vec3 up, Rect uv, Bytes color, std::vector<QuadVertex>& vertices) {
  for (const Vec2& at : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(1, 0)})
    vertices.push_back({corner + right * at.x + up * at.y, uv.min + uv.Size() * at, color});
}

// A stretch of a sprite along one axis: where it lies, and which fractions of the picture it shows.
struct Span {
  float from, to, pictureFrom, pictureTo;
};

template <class Visit>
void ForEachSpan(const SpriteRenderer& renderer, int axis, Visit visit) {
  const Sprite& sprite = *renderer.sprite;
  const float pixels = sprite.PixelSize()[axis];
  const float natural = pixels / sprite.pixelsPerUnit;
  const bool simple = renderer.drawMode == SpriteRenderer::DrawMode::Simple;
  const float size = simple ? natural : renderer.size[axis];
  const float start = -sprite.pivot[axis] * size, end = start + size;
  // A negative size also ends here: the start then lies beyond the end, so the whole picture is
  // mirrored and not sliced.
  if (simple || size <= 0) return visit(Span{start, end, 0, 1});

  const float low = sprite.border[axis] / pixels, high = sprite.border[axis + 2] / pixels;
  // Borders that do not fit shrink alike.
  const float scale = low + high > 0 ? std::min(natural, size / (low + high)) : natural;
  // Take 100 pixels at 100 a unit, borders of 20, a size of 3 and a pivot of 0.5: the borders keep
  // 0.2 each and the middle runs from -1.3 to 1.3. At a size of 0.2 the scale is 0.5, the borders
  // take 0.1 each and no middle is left.
  const float from = start + low * scale, to = end - high * scale;
  if (low > 0) visit(Span{start, from, 0, low});
  if (high > 0) visit(Span{to, end, 1 - high, 1});

  const float middle = 1 - low - high;
  if (to <= from) return;
  if (renderer.drawMode != SpriteRenderer::DrawMode::Tiled || middle <= 0)
    return visit(Span{from, to, low, 1 - high});
  // In the first example above a tile is 0.6 long: four whole ones fit, and the last, 0.2 long,
  // shows a third of the middle. Over a very long gap the tiles grow, so that kMostTiles of them
  // fill it.
  const float tile = std::max(middle * natural, (to - from) / kMostTiles);
  for (int i = 0; i < kMostTiles && from + tile * static_cast<float>(i) < to; ++i) {
    const float at = from + tile * static_cast<float>(i), length = std::min(tile, to - at);
    visit(Span{at, at + length, low, low + middle * length / tile});
  }
}

}  // namespace

void AddQuads(const SpriteRenderer& renderer, Quat eye, std::vector<QuadVertex>& vertices) {
  const Mat4& toWorld = renderer.Object().LocalToWorld();
  Vec3 right(toWorld[0]), up(toWorld[1]);
  if (renderer.billboard) {
    // Only the lengths of the object's axes are kept, so its scale still counts.
    right = eye * Vec3(glm::length(right), 0, 0);
    up = eye * Vec3(0, glm::length(up), 0);
  }
  const Rect uv = renderer.sprite->Uv();
  const Bytes color = Premultiplied(renderer.color, renderer.blend);
  ForEachSpan(renderer, 0, [&](Span x) {
    ForEachSpan(renderer, 1, [&](Span y) {
      const Rect part{uv.min + uv.Size() * Vec2(x.pictureFrom, y.pictureFrom),
                      uv.min + uv.Size() * Vec2(x.pictureTo, y.pictureTo)};
      AddQuad(Vec3(toWorld[3]) + right * x.from + up * y.from, right * (x.to - x.from), up * (y.to - y.from),
              part, color, vertices);
    });
  });
}

void AddQuads(ParticleSystem& system, Quat eye, std::vector<QuadVertex>& vertices) {
  const Sprite& sprite = system.ShownSprite();
  const Rect uv = sprite.Uv();
  const float tallness = sprite.PixelSize().y / sprite.PixelSize().x;
  const Quat plane = system.flat ? system.Object().Rotation() : eye;
  const Vec3 planeRight = plane * Vec3(1, 0, 0), planeUp = plane * Vec3(0, 1, 0);

  for (const Particle& particle : system.Simulate()) {
    const float angle = glm::radians(particle.rotation);
    Vec2 along(-std::sin(angle), std::cos(angle));
    float length = particle.size * tallness;
    if (system.stretch > 0) {
      // Only motion within the plane counts. A particle that moves straight across the plane keeps
      // its own rotation and length.
      const Vec2 motion(glm::dot(particle.velocity, planeRight), glm::dot(particle.velocity, planeUp));
      const float speed = glm::length(motion);
      if (speed > 0) along = motion / speed;
      length += speed * system.stretch;
    }
    const Vec3 up = (planeRight * along.x + planeUp * along.y) * length;
    const Vec3 right = (planeRight * along.y - planeUp * along.x) * particle.size;
    AddQuad(particle.position - (right + up) * 0.5f, right, up, uv,
            Premultiplied(particle.color, system.blend), vertices);
  }
}

}  // namespace zarvo
