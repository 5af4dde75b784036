/*
 * Drives the sprite, the animation and the particle effects of one lane's ring. Tap and hold
 * effects are picked by grade and by the note's colour; they are started and left alone, except
 * for the hold loop. curLoopVFX refers to the loop that is playing, so whatever stops that loop
 * must also clear the handle, or IsLoopPlaying would keep HoldPoint from starting it again.
 */
#include "performance/judging/ActivatorEffects.h"

#include "performance/lanes/DynamicLinesManager.h"
#include "performance/lanes/LaneRules.h"
#include "performance/notes/Note.h"
#include "performance/sound/SFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace zarvo {
namespace {

using Define::COLORS;
using Define::NOTE_TYPE;
using Define::TRIGGER;

// A note that belongs to no member borrows the first member's effects.
std::size_t EffectIndex(const Note& note) {
  // The arrays start at the first member while the colours start lower, hence the minus one.
  // Raising lower colours to CYAN first keeps the unsigned result from wrapping around.
  return Index(std::max(note.GetOriginalColor(), COLORS::CYAN)) - 1;
}

}  // namespace

void ActivatorEffects::SetAlpha(float alpha) const { spriteRenderer->color.a = alpha; }

float ActivatorEffects::Alpha() const { return spriteRenderer->color.a; }

void ActivatorEffects::PlayTapAnimation() const { anim->Play("Tap"); }

void ActivatorEffects::PlayBadAnimation() const { VFXBadTap->Play(); }

void ActivatorEffects::PlayTapVfx(const Note& note, TRIGGER grade, bool loop) {
  const bool perfect = grade == TRIGGER::PERFECT;
  const bool toTheLeft = note.SwipeRequire() == Define::INPUT_STATUS::SWIPE_LEFT;
  COLORS highlight = note.GetOriginalColor();

  if (loop) {
    // A loop left over from another colour or grade would lose its handle on the next line and
    // could no longer be stopped through it.
    StopVfx();
    curLoopVFX = (perfect ? VFXTapPerfectLoop : VFXTapLoop)[EffectIndex(note)];
    curLoopVFX->Play();
  } else if (note.type() == NOTE_TYPE::MIGHTY_SWIPE) {
    PlaySweep(*VFXShiftLeft, toTheLeft);
    SFXManager::Instance()->Play(Define::SFX::SWIPE_ROW_CHANGE, /*loop=*/false);
    highlight = COLORS::COUNT;
  } else if (note.type() != NOTE_TYPE::SWIPE) {
    PlayNormalTapVFX(note, grade);
  } else if (note.comboNotesKey == -1) {
    PlaySweep(*VFXSwipeLeft[perfect], toTheLeft);
    highlight = COLORS::COUNT;
  } else {
    // A SWIPE whose comboNotesKey is not -1 gets neither an effect nor a highlight from here.
    return;
  }
  DynamicLinesManager::Instance().UpdateHighlightColor(activatorIndex, highlight);
}

void ActivatorEffects::PlayNormalTapVFX(const Note& note, TRIGGER grade) const {
  (grade == TRIGGER::PERFECT ? VFXTapPerfect : VFXTapNormal)[EffectIndex(note)]->Play();
}

void ActivatorEffects::PlayBarSwipeVfx(const Note& note, Define::DRAG_DIRECTION previousDirection) const {
  PlaySweep(*VFXBarSwipe[EffectIndex(note)], previousDirection == Define::DRAG_DIRECTION::DRAG_LEFT);
}

void ActivatorEffects::PlaySweep(ParticleSystem& sweep, bool toTheLeft) const {
  const float turn = toTheLeft ? 0 : 180;
  // The scale mirrors the sweep for lanes on the right, and the turn reverses it. A left lane
  // sweeping left gets 1 and 0 degrees; a right lane sweeping right gets -1 and 180.
  sweep.Object().SetLocalScale({SideOfLane(activatorIndex) == Define::LANE_ON_SIDE::LEFT ? 1 : -1, 1, 1});
  sweep.Object().SetLocalEulerAngles({turn, turn, 0});
  sweep.Play();
}

void ActivatorEffects::StopVfx() {
  if (curLoopVFX) curLoopVFX->Stop();
  curLoopVFX = nullptr;
}

template <class Visit>
void ActivatorEffects::ForEachEffect(Visit visit) const {
  // Handles are dereferenced unchecked, which relies on DescribeEffects marking them as required.
  // A newly added effect has to be listed here too, or it is neither preloaded nor stopped.
  for (const EffectByColor* set :
       {&VFXTapNormal, &VFXTapPerfect, &VFXTapLoop, &VFXTapPerfectLoop, &VFXBarSwipe}) {
    for (const Effect& effect : *set) visit(*effect);
  }
  for (const Effect& effect : {VFXSwipeLeft[0], VFXSwipeLeft[1], VFXShiftLeft, VFXBadTap}) visit(*effect);
}

void ActivatorEffects::PreloadParticles() const {
  ForEachEffect([](ParticleSystem& effect) { effect.Play(); });
}

void ActivatorEffects::StopAllParticles() {
  ForEachEffect([](ParticleSystem& effect) { effect.Stop(); });
  curLoopVFX = nullptr;
}

void ActivatorEffects::DescribeEffects(Fields& fields) {
  fields.Required("activatorIndex", activatorIndex);
  fields("hideTransparent", hideTransparent);
  fields.Required("spriteRenderer", spriteRenderer);
  fields.Required("anim", anim);
  fields.Required("VFXTapNormal", VFXTapNormal);
  fields.Required("VFXTapPerfect", VFXTapPerfect);
  fields.Required("VFXTapLoop", VFXTapLoop);
  fields.Required("VFXTapPerfectLoop", VFXTapPerfectLoop);
  fields.Required("VFXBarSwipe", VFXBarSwipe);
  fields.Required("VFXSwipeLeft", VFXSwipeLeft);
  fields.Required("VFXShiftLeft", VFXShiftLeft);
  fields.Required("VFXBadTap", VFXBadTap);
}

}  // namespace zarvo
