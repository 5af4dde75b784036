/*
 * Merges the running volumes into one set of post effects for a camera, value by value rather than
 * volume by volume. For starts from the defaults in PostEffects and calls Resolve once for each
 * field. A field that no volume sets keeps its default, so bloom stays off without an intensity,
 * and depth of field without a focus distance.
 */
#include "platform/render/Volume.h"

#include "platform/render/Camera.h"

namespace zarvo {
namespace {

// Sets `value` from the highest volume that overrides it.
template <class Effect, class T>
void Resolve(const Camera& camera, std::optional<Effect> Volume::*effect, std::optional<T> Effect::*field,
             T& value) {
  const Volume* best = nullptr;
  for (const Volume* volume : Volume::Running()) {
    const std::optional<Effect>& own = volume->*effect;
    // A volume that leaves this field unset is passed over for this field alone: if priority 1
    // sets just the intensity and priority 0 sets both, the threshold still comes from priority 0.
    if (!own || !own->active || !(*own.*field) || !camera.layers.Has(volume->Object().Layer())) continue;
    // Equal priorities go to the higher serial.
    if (best && std::pair(volume->priority, volume->Serial()) < std::pair(best->priority, best->Serial()))
      continue;
    best = volume;
    value = *(*own.*field);
  }
}

}  // namespace

void Bloom::Describe(Fields& fields) {
  fields("active", active);
  fields("intensity", intensity);
  fields("threshold", threshold);
  fields("scatter", scatter);
  fields("tint", tint);
}

void DepthOfField::Describe(Fields& fields) {
  fields("active", active);
  fields("focusDistance", focusDistance);
  fields("aperture", aperture);
  fields("focalLength", focalLength);
}

void Volume::Describe(Fields& fields) {
  fields("priority", priority);
  fields("bloom", bloom);
  fields("depthOfField", depthOfField);
}

PostEffects PostEffects::For(const Camera& camera) {
  PostEffects effects;
  if (!camera.postProcessing) return effects;
  Resolve(camera, &Volume::bloom, &Bloom::intensity, effects.bloomIntensity);
  Resolve(camera, &Volume::bloom, &Bloom::threshold, effects.bloomThreshold);
  Resolve(camera, &Volume::bloom, &Bloom::scatter, effects.bloomScatter);
  Resolve(camera, &Volume::bloom, &Bloom::tint, effects.bloomTint);
  Resolve(camera, &Volume::depthOfField, &DepthOfField::focusDistance, effects.focusDistance);
  Resolve(camera, &Volume::depthOfField, &DepthOfField::aperture, effects.aperture);
  Resolve(camera, &Volume::depthOfField, &DepthOfField::focalLength, effects.focalLength);
  return effects;
}

float PostEffects::FarBlur() const {
  const float metres = focalLength / 1000;
  // 50 mm at f/5.6 focused at 5 m gives 8.93 * 0.05 / 4.95, about 0.09 mm. The floor keeps a focus
  // distance within the focal length from dividing by zero or less. `aperture` must not be 0,
  // which HasDepthOfField checks.
  return focalLength / aperture * metres / std::max(focusDistance - metres, 1e-3f);
}

}  // namespace zarvo
