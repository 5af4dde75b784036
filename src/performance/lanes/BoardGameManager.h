#pragma once

#include "core/runtime/Singleton.h"

namespace zarvo {

class Animator;
class MeshRenderer;
class ParticleSystem;

// Fades the board, its rings and the rock meter in before a song and out after it. The fades count
// frames, not seconds.
class BoardGameManager final : public LazySingleton<BoardGameManager> {
 public:
  static constexpr std::string_view kObjectName = "BoardGameManager";
  static bool HasInstance() { return InstanceSlot<BoardGameManager>(); }

  // The lanes' spawn points.
  std::vector<Vec3> notesOriginalPosition;

  void InitializeNotes();
  void FadeIn();
  void FadeOut();
  void SetBooadTransparent();
  bool IsFadeInFadeOut() const { return isFadeInFadeOut; }

  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  Routine FadingIn();
  Routine FadingOut();
  void SetLaneAlpha(float alpha) const;
  void ShowRockMeter(bool shown) const;

  Handle<Animator> rockMeter;
  Handle<ParticleSystem> specialMoveLoop_;
  std::vector<Handle<SceneObject>> notes;
  float deltaAlpha = 0.01f;
  bool isFadeInFadeOut = false;
  std::vector<Handle<MeshRenderer>> laneMeshes_;
};

}  // namespace zarvo
