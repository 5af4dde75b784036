#pragma once

#include <vector>

#include "core/define/Band.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Animator;
class ParticleSystem;
class SpecialMoveTimeline;

// One member of the band. Timelines move him; this only decides which of his tracks are bound, and
// where he stands when none is.
class Character : public Component {
 public:
  // His special moves. A position in this list is a "move index".
  std::vector<Handle<SpecialMoveTimeline>> sm_timeline;
  Define::CHARACTERS charName = Define::CHARACTERS::UNKNOW;

  // His place on the stage.
  Vec3 GetCurPosition() const;
  // Puts him there, and makes it the place that he returns to.
  void SetStartPosition(Vec3 localPosition);
  void ResetPosition();
  void FacingAudient();
  void PlayIntro();
  void StopPlayback();
  void SetStart(bool start);
  void Reset();

  // Puts on the outfit that the player has chosen, or the one that the tutorial has for him.
  void UpdateCostume();

  void SetStatus(Define::CHARACTERS_STATUS status, Define::ANIM_TYPE animType);
  Define::CHARACTERS_STATUS GetStatus() const { return mStatus; }
  // Acted on in his next frame.
  void SetMissing(bool missed) { isMissed = missed; }
  void UpdateStatus();

  // Whether he has had his turn in the present round of special moves.
  bool IsPlayed() const { return isSpecialmovePlayed; }
  void MarkPlayed(bool played) { isSpecialmovePlayed = played; }
  // Takes him to where that move begins.
  virtual void PreSpecialMove(int moveIndex);
  // Takes him back to where he stood before.
  void PosSpecialMove();
  void SetupSpecialMove(bool facing);
  virtual void PreFreezeMotion() {}
  void StopSpecialMove();
  void PlaySpecialMoveVFX();
  void StopSpecialMoveVFX(bool immediately);

  virtual void UpdateDrumSetInStudio() {}
  virtual void UpdateDrumSetInAP() {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Update() override;

 protected:
  void LeaveForSpecialMove();

 private:
  void BaseReset();

  Handle<ParticleSystem> specialMoveVFX;  // beside him under his parent; may be absent
  std::string introAnim = "Intro";
  Vec3 directToAudient{0, 180, 0};

  Handle<Animator> animator;
  Define::CHARACTERS_STATUS mStatus = Define::CHARACTERS_STATUS::IDLE;
  Vec3 orgPos;
  Vec3 prePos;
  bool singStatus = true;
  bool isMissed = false;
  bool isStart = false;
  bool isInSpecialMove = false;
  bool isSpecialmovePlayed = false;
};

}  // namespace zarvo
