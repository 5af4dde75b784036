#pragma once

#include <optional>

#include "platform/render/Listed.h"

namespace zarvo {

class Camera;

// In both effects a value that is set overrides that of the volumes of lower priority.
struct Bloom {
  bool active = true;
  std::optional<float> intensity;
  // The brightness, from 0 to 1, at which things begin to glow.
  std::optional<float> threshold;
  // How wide the glow spreads, from 0 to 1.
  std::optional<float> scatter;
  std::optional<Color> tint;

  void Describe(Fields& fields);
};

struct DepthOfField {
  bool active = true;
  std::optional<float> focusDistance;
  std::optional<float> aperture;     // the f-number
  std::optional<float> focalLength;  // millimetres

  void Describe(Fields& fields);
};

// Post effects for the cameras that see its layer and have `postProcessing` on.
class Volume final : public Listed<Volume> {
 public:
  float priority = 0;
  std::optional<Bloom> bloom;
  std::optional<DepthOfField> depthOfField;

  void Describe(Fields& fields) override;
};

// What the running volumes come to for one camera.
struct PostEffects {
  static PostEffects For(const Camera& camera);

  float bloomIntensity = 0;
  float bloomThreshold = 0.8f;
  float bloomScatter = 0.7f;
  Color bloomTint;
  float focusDistance = 0;
  float aperture = 5.6f;
  float focalLength = 50;

  bool HasBloom() const { return bloomIntensity > 0; }
  bool HasDepthOfField() const { return focusDistance > 0 && aperture > 0; }
  // The thin lens's circle of confusion, in millimetres, of a point that is infinitely far.
  float FarBlur() const;
};

}  // namespace zarvo
