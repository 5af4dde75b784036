#pragma once

#include "core/runtime/Singleton.h"
#include "performance/judging/Activator.h"

namespace zarvo {

// The judges of all lanes.
class ActivatorsManager final : public LazySingleton<ActivatorsManager> {
 public:
  static constexpr std::string_view kObjectName = "Dynamic lines manager";

  std::vector<Handle<Activator>> activators3D;  // by lane

  Activator& OfLane(int lane) const { return *activators3D.at(lane); }

  void InitializeActivators() const;
  // Draws the rings of folded lanes faint.
  void UpdateActivatorsStatus() const;
  void PreloadParticles() const;
  void StopAllParticles() const;

  void Describe(Fields& fields) override { fields("activators3D", activators3D); }
};

}  // namespace zarvo
