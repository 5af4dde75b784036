/*
 * Draws the particles of a ParticleSystem as quads through the UI's painter. Awake finds the
 * system on the same object and turns off its drawing by cameras; Draw then simulates it and
 * carries each particle from the world through the parent's space to screen pixels. The corners
 * are already in pixels, so they go to Fill without ToScreen.
 */
#include "platform/ui/graphics/UiParticles.h"

#include <glm/matrix.hpp>

#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Painter.h"
#include "platform/ui/layout/UiTree.h"

namespace zarvo {

void UiParticles::Draw(Painter& painter, const Placement& placement) const {
  if (!system_) return;
  const std::span<const Particle> particles = system_->Simulate();
  if (particles.empty()) return;

  // The system works in the world, which knows the objects' poses but not their boxes. Its object's
  // own turn is kept, since a cone has to be turned to point along the screen.
  const SceneObject& parent = *Object().Parent();
  // Only turn and scale are undone here, which is why positions below are taken relative to the
  // object.
  const glm::mat3 fromWorld = glm::inverse(glm::mat3(parent.LocalToWorld()));
  const glm::mat2 axes = UiTree::PlacementOf(parent).axes;
  // One scale for both directions: axes stretched by 2 and 8 give 4. The absolute value allows for
  // mirrored axes.
  const float scale = std::sqrt(std::abs(glm::determinant(axes)));
  const float sizeScale = scale * glm::length(fromWorld[0]);
  const Sprite& sprite = system_->ShownSprite();
  const Rect uv = painter.UseSprite(sprite, sprite.PixelSize().y / (system_->size.y * scale),
                                    /*repeat=*/false, system_->blend == Blend::Additive);

  for (const Particle& particle : particles) {
    const Vec2 center = placement.origin + axes * Vec2(fromWorld * (particle.position - Object().Position()));
    const Vec2 velocity = axes * Vec2(fromWorld * particle.velocity);
    const float half = particle.size * sizeScale / 2;
    // A particle at rest has no direction to normalize, so it falls back on its own rotation.
    const bool streaks = system_->stretch > 0 && velocity != Vec2(0);
    const float turn = glm::radians(particle.rotation);
    const Vec2 along = streaks ? glm::normalize(velocity) : Vec2(std::cos(turn), std::sin(turn));
    // Half the length. A size of 10 pixels, a velocity of 100 and a stretch of 0.1 give a streak
    // 20 long, centred on the particle; its width stays 10.
    const Vec2 right = along * half + (streaks ? velocity * system_->stretch / 2.0f : Vec2(0));
    const Vec2 up = Vec2(-along.y, along.x) * half;
    const Color color = particle.color * placement.tint;
    painter.Fill(std::array<Painter::Corner, 4>{{{center - right - up, uv.min, color},
                                                 {center + right - up, {uv.max.x, uv.min.y}, color},
                                                 {center + right + up, uv.max, color},
                                                 {center - right + up, {uv.min.x, uv.max.y}, color}}});
  }
}

void UiParticles::Awake() {
  system_ = Object().Get<ParticleSystem>();
  system_->drawnByCameras = false;
}

}  // namespace zarvo
