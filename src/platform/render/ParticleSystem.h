#pragma once

#include <span>

#include "platform/engine/Random.h"
#include "platform/render/Listed.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace zarvo {

// One particle as it is to be drawn now, in the world.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float size = 0;
  float rotation = 0;
  Color color;
};

// Throws particles along its object's +z. It has no frame step: it notes when it was played and
// stopped, and works the particles out when someone asks for them, so unseen it costs nothing.
class ParticleSystem final : public Listed<ParticleSystem> {
 public:
  enum class Shape {
    Cone,    // from a disc of `radius`, up to `angle` off the axis
    Sphere,  // from a ball of `radius`, outwards
    Ring,    // from a circle of `radius` in the xy plane, outwards
    Box,     // from anywhere in `box`, up to `angle` off the axis
  };
  enum class Stopping { StopEmitting, StopAndClear };

  struct Burst {
    float time = 0;
    int count = 0;

    void Describe(Fields& fields);
  };

  bool playOnEnable = true;
  bool loop = true;
  bool unscaled = false;
  float delay = 0;
  float duration = 1;
  float emissionRate = 10;  // a second
  std::vector<Burst> bursts;
  int maxParticles = 200;

  Shape shape = Shape::Cone;
  float radius = 0;
  float angle = 25;
  Vec3 box{1};
  // Particles stay where they were born when the object moves on.
  bool worldSpace = false;

  // Each particle draws its own values from these ranges.
  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 size{0.2f};
  Vec2 rotation;
  Vec2 spin;  // degrees a second
  Color startColor;
  // When there are any, each particle draws one, which multiplies the start colour.
  std::vector<Color> colors;
  Vec3 gravity;  // along the world's axes, in the object's units
  float drag = 0;
  // Factors, spread evenly from birth to death.
  std::vector<Color> colorOverLife;
  std::vector<float> sizeOverLife;

  // Null for a soft round dot.
  Asset<Sprite> sprite;
  Blend blend = Blend::Additive;
  // Above 0 a particle lies along its motion, longer by the way it covers in this many seconds.
  float stretch = 0;
  // Lies in the object's xy plane and does not face the camera.
  bool flat = false;
  int sortOrder = 0;
  bool depthTest = true;
  // Cleared by whoever draws the particles himself.
  bool drawnByCameras = true;

  // A loop that is emitting goes on; anything else starts over, keeping its live particles. These
  // do nothing to a system that is not running.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, Stopping stopping = Stopping::StopEmitting);
  void Clear(bool withChildren = true);
  bool IsEmitting() const;
  // Emitting, or so lately that particles may be alive.
  bool IsPlaying() const;

  // The live particles, oldest first; good until the next call.
  std::span<const Particle> Simulate();
  // `sprite`, or the dot.
  const Sprite& ShownSprite() const;

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What a particle is born with; all that follows is a function of its age.
  struct Seed {
    double birth;
    float lifetime;
    Vec3 position, velocity;
    float size, rotation, spin;
    Color color;
  };

  template <class Action>
  void ForFamily(bool withChildren, Action action);
  void PlayAll() { Play(); }
  void StopAll() { Stop(); }
  double Now() const { return unscaled ? Time::UnscaledNow() : Time::Now(); }
  void EmitUntil(double now);
  void Emit(double birth);

  static constexpr double kNever = -1e9;
  double start_ = kNever;
  double end_ = kNever;  // of the emission
  double emittedUntil_ = kNever;
  double clearedAt_ = kNever;
  double owed_ = 0;  // the part of a particle that the rate has earned so far
  Random random_;
  std::vector<Seed> seeds_;
  std::vector<Particle> particles_;
};

}  // namespace zarvo
