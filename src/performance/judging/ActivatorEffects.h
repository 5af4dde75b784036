#pragma once

#include <array>

#include "core/define/Band.h"
#include "core/define/Performance.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Animator;
class Note;
class ParticleSystem;
class SpriteRenderer;

// What a lane's ring shows of the judging: one of Activator's jobs.
class ActivatorEffects {
 public:
  int activatorIndex = 0;        // the lane
  float hideTransparent = 0.2f;  // the ring's opacity while its lane is folded

  void Show() const { SetAlpha(1); }
  void Hide() const { SetAlpha(hideTransparent); }
  void SetAlpha(float alpha) const;
  float Alpha() const;

  void PlayTapAnimation() const;
  void PlayBadAnimation() const;
  // With `loop`, the effect of a hold, which lasts until StopVfx.
  void PlayTapVfx(const Note& note, Define::TRIGGER grade, bool loop);
  void PlayNormalTapVFX(const Note& note, Define::TRIGGER grade) const;
  void PlayBarSwipeVfx(const Note& note, Define::DRAG_DIRECTION previousDirection) const;
  bool IsLoopPlaying() const { return curLoopVFX; }
  void StopVfx();

  void PreloadParticles() const;
  void StopAllParticles();

 protected:
  void DescribeEffects(Fields& fields);

 private:
  using Effect = Handle<ParticleSystem>;
  using EffectByColor = std::array<Effect, Define::kMemberCount>;

  // The sweeps are drawn going left on the left half.
  void PlaySweep(ParticleSystem& sweep, bool toTheLeft) const;
  template <class Visit>
  void ForEachEffect(Visit visit) const;

  Handle<SpriteRenderer> spriteRenderer;
  Handle<Animator> anim;
  EffectByColor VFXTapNormal, VFXTapPerfect, VFXTapLoop, VFXTapPerfectLoop, VFXBarSwipe;
  std::array<Effect, 2> VFXSwipeLeft;  // normal, perfect
  Effect VFXShiftLeft, VFXBadTap;
  Effect curLoopVFX;
};

}  // namespace zarvo
