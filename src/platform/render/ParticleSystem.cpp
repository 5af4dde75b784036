/*
 * Keeps one seed for each live particle and computes where the particles are from their ages.
 * Play, Stop and Clear only move time marks or drop seeds. Births happen in Simulate, which
 * removes the dead, lets EmitUntil catch up with the present and then evaluates the seeds.
 * EmitUntil covers the time since `emittedUntil_` and moves that mark on, so no birth is counted
 * twice.
 */
#include "platform/render/ParticleSystem.h"

#include <numbers>

namespace zarvo {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// The burst loop steps by the period, so a duration of 0 must not make that step 0.
constexpr float kShortestLoop = 0.01f;

struct SoftDot {
  static constexpr int kSide = 32;
  Asset<Sprite> sprite;

  SoftDot() {
    auto texture = std::make_shared<Texture>(kSide, kSide);
    std::uint8_t* pixel = texture->Edit();
    for (int i = 0; i < kSide * kSide; ++i, pixel += 4) {
      const float distance = glm::length((Vec2(i % kSide, i / kSide) + 0.5f) / (kSide / 2.0f) - 1.0f);
      std::fill_n(pixel, 4, static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.1f, 1.0f, distance))));
    }
    sprite = Sprite::Of(std::move(texture));
  }
};

template <class T>
T Along(const std::vector<T>& stops, float fraction, T otherwise) {
  if (stops.empty()) return otherwise;
  // With three stops a fraction of 0.75 gives place 1.5, halfway from the second to the third. At
  // 1 the index is the last stop, and the limit on its neighbour keeps the read in range.
  const float place = fraction * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - std::floor(place));
}

// Evenly among the directions up to `degrees` off +z.
Vec3 DirectionInCone(Random& random, float degrees, Vec2 side) {
  // Equal steps of height on a sphere cover equal areas, so an even z gives even directions; 180
  // degrees takes in the whole sphere.
  const float z = random.Range(std::cos(glm::radians(degrees)), 1.0f);
  return {side * std::sqrt(std::max(0.0f, 1 - z * z)), z};
}

}  // namespace

template <class Action>
void ParticleSystem::ForFamily(bool withChildren, Action action) {
  const auto ifRunning = [&action](ParticleSystem& system) {
    if (system.IsRunning()) action(system);
  };
  if (!withChildren) return ifRunning(*this);
  Object().ForEach<ParticleSystem>(ifRunning, /*activeChildrenOnly=*/true);
}

void ParticleSystem::Play(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) {
    if (system.loop && system.IsEmitting()) return;
    system.start_ = system.Now() + system.delay;
    system.end_ = system.loop ? std::numeric_limits<double>::infinity() : system.start_ + system.duration;
    // Just before the start, as EmitUntil takes only times after this mark, and a burst at time 0
    // falls on the start itself.
    system.emittedUntil_ = std::nextafter(system.start_, kNever);
    system.clearedAt_ = kNever;
    system.owed_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren, Stopping stopping) {
  // The minimum keeps an emission that ended earlier from being prolonged. Births due up to now
  // but not yet worked out still come with the next Simulate.
  ForFamily(withChildren, [](ParticleSystem& system) { system.end_ = std::min(system.end_, system.Now()); });
  if (stopping == Stopping::StopAndClear) Clear(withChildren);
}

void ParticleSystem::Clear(bool withChildren) {
  ForFamily(withChildren, [](ParticleSystem& system) {
    system.seeds_.clear();
    system.clearedAt_ = system.Now();
    // Births due up to now are not made up later. The maximum leaves a start that is still ahead,
    // after a delay, where it is.
    system.emittedUntil_ = std::max(system.emittedUntil_, system.clearedAt_);
  });
}

bool ParticleSystem::IsEmitting() const { return Now() < end_; }

bool ParticleSystem::IsPlaying() const {
  return IsEmitting() || (clearedAt_ < end_ && Now() < end_ + std::max(lifetime.x, lifetime.y));
}

std::span<const Particle> ParticleSystem::Simulate() {
  const double now = Now();
  // Before emitting, so that the dead free their places under `maxParticles`.
  std::erase_if(seeds_, [now](const Seed& seed) { return now - seed.birth >= seed.lifetime; });
  EmitUntil(now);

  particles_.clear();
  if (seeds_.empty()) return {};
  const Mat4& toWorld = Object().LocalToWorld();
  const float scale = glm::length(Vec3(toWorld[0]));
  // World-space seeds were already transformed in Emit; the others follow the object.
  const Mat4 space = worldSpace ? Mat4(1) : toWorld;
  for (const Seed& seed : seeds_) {
    const auto age = static_cast<float>(now - seed.birth);
    const float fraction = Clamp01(age / seed.lifetime);
    // The closed form of motion under gravity and a drag in proportion to the speed.
    const bool dragged = drag > 0.01f;
    // `kept` is the share of the speed that is left, `coast` its integral over the age and `fall`
    // the integral of that. At drag 1 and age 1 they are about 0.37, 0.63 and 0.37; without drag
    // at age 2 they are 1, 2 and 2.
    const float kept = dragged ? std::exp(-drag * age) : 1;
    const float coast = dragged ? (1 - kept) / drag : age;
    const float fall = dragged ? (age - coast) / drag : age * age / 2;
    particles_.push_back({
        .position = Vec3(space * Vec4(seed.position + seed.velocity * coast, 1)) + gravity * scale * fall,
        .velocity = Vec3(space * Vec4(seed.velocity * kept, 0)) + gravity * scale * coast,
        .size = seed.size * scale * Along(sizeOverLife, fraction, 1.0f),
        .rotation = seed.rotation + seed.spin * age,
        .color = seed.color * Along(colorOverLife, fraction, Color()),
    });
  }
  return particles_;
}

void ParticleSystem::EmitUntil(double now) {
  const double to = std::min(now, end_);
  // What was born before this is dead already.
  const double from = std::max(emittedUntil_, now - std::max(lifetime.x, lifetime.y));
  if (to <= from) return;
  emittedUntil_ = to;

  const double period = std::max(duration, kShortestLoop);
  for (const Burst& burst : bursts) {
    const double first = start_ + burst.time;
    // Skips the periods already covered. With a first burst at 0.5, a period of 1 and `from` at
    // 3.2, floor(2.7) = 2 starts the loop at 2.5, which `time > from` passes over, and 3.5 comes
    // next.
    const double passed = loop && from >= first ? std::floor((from - first) / period) : 0;
    for (double time = first + passed * period; time <= to; time += period) {
      for (int i = 0; time > from && i < burst.count; ++i) Emit(time);
      if (!loop) break;
    }
  }
  if (emissionRate <= 0) return;
  // At 10 a second, 0.25 seconds earn 2.5: births fall 0.15 and 0.05 seconds before `to`, and 0.5
  // stays owed for the next call.
  for (owed_ += (to - from) * emissionRate; owed_ >= 1; owed_ -= 1) Emit(to - (owed_ - 1) / emissionRate);
}

void ParticleSystem::Emit(double birth) {
  const auto draw = [this](Vec2 range) { return random_.Range(range.x, range.y); };
  Seed seed{.birth = birth, .lifetime = draw(lifetime)};
  // A birth over the limit is dropped, not put off. EmitUntil reaches back by the longest
  // lifetime, so one that drew a shorter life may be over already.
  if (std::ssize(seeds_) >= maxParticles || Now() - birth >= seed.lifetime) return;

  const float around = random_.Range(0.0f, kTurn);
  const Vec2 side(std::cos(around), std::sin(around));
  const Vec3 direction = shape == Shape::Ring
                             ? Vec3(side, 0)
                             : DirectionInCone(random_, shape == Shape::Sphere ? 180 : angle, side);
  // The root spreads births evenly over the disc: a quarter of the draws fall within half the
  // radius, which holds a quarter of the area. A ball needs the cube root for the same reason.
  if (shape == Shape::Cone) seed.position = Vec3(side, 0) * radius * std::sqrt(random_.Value());
  if (shape == Shape::Sphere) seed.position = direction * radius * std::cbrt(random_.Value());
  if (shape == Shape::Ring) seed.position = direction * radius;
  for (int axis = 0; shape == Shape::Box && axis < 3; ++axis)
    seed.position[axis] = box[axis] * (random_.Value() - 0.5f);
  seed.velocity = direction * draw(speed);
  if (worldSpace) {
    seed.position = Object().TransformPoint(seed.position);
    seed.velocity = Vec3(Object().LocalToWorld() * Vec4(seed.velocity, 0));
  }
  seed.size = draw(size);
  seed.rotation = draw(rotation);
  seed.spin = draw(spin);
  seed.color = colors.empty() ? startColor : startColor * colors[random_.Index(colors.size())];

  // The check above has returned unless `maxParticles` is over 0, so no negative number is turned
  // into a size here.
  seeds_.reserve(maxParticles);
  particles_.reserve(maxParticles);
  seeds_.push_back(seed);
}

const Sprite& ParticleSystem::ShownSprite() const { return sprite ? *sprite : *Global<SoftDot>().sprite; }

void ParticleSystem::Burst::Describe(Fields& fields) {
  fields("time", time);
  fields.Required("count", count);
}

void ParticleSystem::Describe(Fields& fields) {
  fields("playOnEnable", playOnEnable);
  fields("loop", loop);
  fields("unscaled", unscaled);
  fields("delay", delay);
  fields("duration", duration);
  fields("emissionRate", emissionRate);
  fields("bursts", bursts);
  fields("maxParticles", maxParticles);
  fields("shape", shape);
  fields("radius", radius);
  fields("angle", angle);
  fields("box", box);
  fields("worldSpace", worldSpace);
  fields("lifetime", lifetime);
  fields("speed", speed);
  fields("size", size);
  fields("rotation", rotation);
  fields("spin", spin);
  fields("startColor", startColor);
  fields("colors", colors);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("colorOverLife", colorOverLife);
  fields("sizeOverLife", sizeOverLife);
  fields("sprite", sprite);
  fields("blend", blend);
  fields("stretch", stretch);
  fields("flat", flat);
  fields("sortOrder", sortOrder);
  fields("depthTest", depthTest);
}

void ParticleSystem::Expose(Actions& actions) {
  actions("Play", &ParticleSystem::PlayAll);
  actions("Stop", &ParticleSystem::StopAll);
}

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  random_ = Random(Random(Serial()).Bits() + static_cast<std::uint64_t>(Time::Frame()));
  if (playOnEnable) Play(/*withChildren=*/false);
}

void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  seeds_.clear();
  // With the end this far back IsEmitting is false, so a later Play starts even a loop afresh, and
  // Simulate emits nothing until then.
  start_ = end_ = emittedUntil_ = kNever;
}

}  // namespace zarvo
