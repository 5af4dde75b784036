#pragma once

#include "core/define/Band.h"
#include "core/runtime/Singleton.h"
#include "performance/chart/BeatData.h"

namespace zarvo {

class MeshRenderer;
class ParticleSystem;

// Marks a mesh that fades in and out with the board.
class Lane final : public Component {};

// Shows the lanes that are in view, their glowing edges and the light under a finger.
class DynamicLinesManager final : public LazySingleton<DynamicLinesManager> {
 public:
  static constexpr std::string_view kObjectName = "Dynamic lines manager";

  void InitializeLines();
  void UpdateLinesStatus() const;

  void UpdateHighlightLane(int lane, bool on) const;
  // COUNT is the colour of a swipe.
  void UpdateHighlightColor(int lane, Define::COLORS color) const;
  void DeactiveHighlightLane() const;

  void PlaySpecialMoveVFX() const;
  void StoppAllVFX() const;

  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  // The edge beside a lane that can fold, and the dividing line that it then slides onto.
  struct Fold {
    int lane = 0;
    Handle<SceneObject> laneBorder;
    Handle<MeshRenderer> lineDevice;
    Vec3 laneBorderBkp;

    void Describe(Fields& fields);
  };

  void ShowLane(int lane, bool visible) const;

  std::vector<Handle<MeshRenderer>> lanes;
  std::vector<Handle<MeshRenderer>> laneHighlights;
  std::array<Color, Index(Define::COLORS::COUNT) + 1> laneHighlightColors;
  std::vector<Fold> folds_;
  std::vector<Handle<ParticleSystem>> planeParticles;
};

}  // namespace zarvo
