/*
 * Holds a band member's place, outfit and status, and passes his status on to the timelines. Awake
 * takes his scene position as home and SetStartPosition replaces it; ResetPosition returns to that
 * home, while special moves keep a second place, prePos. PreSpecialMove fills prePos before it
 * moves him, and PosSpecialMove goes back to it, so the second relies on the first. A missed note
 * is only stored until Update, which turns it into singStatus and tells AnimationTimelineManager.
 */
#include "stage/band/Character.h"

#include "career/outfits/CostumeManager.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "platform/anim/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "stage/SongClock.h"
#include "stage/band/MemberStatus.h"
#include "stage/moves/SpecialMoveTimeline.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {

Vec3 Character::GetCurPosition() const {
  return Object().LocalPosition() + Object().Parent()->LocalPosition();
}

void Character::SetStartPosition(Vec3 localPosition) {
  orgPos = localPosition;
  ResetPosition();
}

void Character::ResetPosition() { Object().SetLocalPosition(orgPos); }

void Character::FacingAudient() { Object().SetLocalEulerAngles(directToAudient); }

void Character::PlayIntro() {
  FacingAudient();
  animator->Play(introAnim);
}

void Character::StopPlayback() { animator->Stop(); }

void Character::SetStart(bool start) {
  isStart = start;
  PlayIntro();
}

void Character::Reset() {
  BaseReset();
  ResetPosition();
  PlayIntro();
}

void Character::UpdateCostume() {
  // By COSTUME_CHAR: what the band wears until the tutorial's first concert is behind it.
  constexpr std::array<int, Define::kMemberCount> kTutorialOutfits = {3, 1, 0, 4};
  // Held at TAVO or above, so that a lower value cannot become an index into kTutorialOutfits.
  const Define::COSTUME_CHAR member =
      std::max(Define::ToCostumeCharacterName(charName), Define::COSTUME_CHAR::TAVO);
  ProfileMgr& profile = ProfileMgr::Instance();
  const bool inTutorial = TutorialManager::Tutorial() <= Define::TUTORIAL::RESULT_TAP_HOME;
  const Costume* outfit = Database::GetCostume(
      member, inTutorial ? kTutorialOutfits[Index(member)] : profile.GetCostumeIndex(member));
  const CharCostumeUI* model = Object().Get<CharCostumeUI>();
  // Without an outfit or a costume model he keeps what he is wearing.
  if (outfit && model) CostumeManager::Instance().UpdateCostume(member, model->costumes, *outfit);
}

void Character::SetStatus(Define::CHARACTERS_STATUS status, Define::ANIM_TYPE animType) {
  // Other animation types leave the status alone. INSTRUMENT arriving during SING gives
  // INSTRUMENT_SING, and a later NO_SING turns that into INSTRUMENT.
  if (animType == Define::ANIM_TYPE::NORMAL) mStatus = MergeStatus(mStatus, status);
}

void Character::UpdateStatus() {
  if (auto* timelines = AnimationTimelineManager::Instance()) timelines->UpdateStatus(charName, singStatus);
}

void Character::PreSpecialMove(int moveIndex) {
  // Has to run before he is moved: it saves prePos, whose height is reused below because a move's
  // point supplies only x and z.
  LeaveForSpecialMove();
  const SpecialMoveTimeline& move = *sm_timeline.at(moveIndex);
  if (move.HasSpecialMovePoints()) {
    const Vec3 point = move.GetRandomSpecialMovePoint();
    Object().SetLocalPosition({point.x, prePos.y, point.z});
  } else {
    ResetPosition();
    FacingAudient();
  }
}

void Character::PosSpecialMove() { Object().SetLocalPosition(prePos); }

void Character::SetupSpecialMove(bool facing) {
  isInSpecialMove = true;
  if (facing) FacingAudient();
}

void Character::StopSpecialMove() {
  StopSpecialMoveVFX(/*immediately=*/false);
  isInSpecialMove = false;
}

void Character::PlaySpecialMoveVFX() {
  if (specialMoveVFX) specialMoveVFX->Play();
}

void Character::StopSpecialMoveVFX(bool immediately) {
  using enum ParticleSystem::Stopping;
  // StopEmitting lets the particles already in the air live out their time, where StopAndClear
  // removes them at once.
  if (specialMoveVFX) specialMoveVFX->Stop(/*withChildren=*/true, immediately ? StopAndClear : StopEmitting);
}

void Character::Describe(Fields& fields) {
  fields("sm_timeline", sm_timeline);
  fields("specialMoveVFX", specialMoveVFX);
  fields("introAnim", introAnim);
  fields("directToAudient", directToAudient);
}

void Character::Awake() {
  animator = Object().Get<Animator>();
  orgPos = Object().LocalPosition();
  BaseReset();
}

void Character::Update() {
  // Just off the floor, so that flat particles do not flicker in it.
  constexpr Vec3 kEffectLift{0, 0.05f, 0};
  // The effect shares his parent, so his local position serves for it unchanged: at (2, 0, 1) it
  // is placed at (2, 0.05, 1).
  if (specialMoveVFX && isInSpecialMove)
    specialMoveVFX->Object().SetLocalPosition(Object().LocalPosition() + kEffectLift);

  // singStatus mirrors the opposite of isMissed, so equal values mean news not yet passed on.
  // Until play has begun the difference just stays, and a later frame picks it up.
  if (singStatus == isMissed && (PerformanceState() == Define::GAME_STATE::INGAME || SongTime() > 0)) {
    singStatus = !isMissed;
    UpdateStatus();
  }
}

void Character::LeaveForSpecialMove() {
  isInSpecialMove = true;
  prePos = Object().LocalPosition();
}

void Character::BaseReset() {
  isInSpecialMove = false;
  mStatus = Define::CHARACTERS_STATUS::IDLE;
  singStatus = true;
  isMissed = false;
  isStart = false;
  UpdateStatus();
}

}  // namespace zarvo
