// What the performance tells the band and the cameras. They come and go with the venue's scenes.

#include "performance/chart/GameData.h"
#include "performance/control/GameManager.h"
#include "performance/screens/ViewInGame.h"
#include "stage/band/CharactersController.h"
#include "stage/cameras/CameraFollowCharacter.h"
#include "stage/cameras/CameraShake.h"
#include "stage/cameras/CustomCameras.h"
#include "stage/cameras/IntroCameras.h"
#include "stage/cameras/NormalCameras.h"
#include "stage/moves/SpecialMoveCameras.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {
namespace {

using Member = Define::CHARACTERS;
using Status = Define::CHARACTERS_STATUS;

// Whose the chart's first four status columns are, and in the same order its last four.
constexpr std::array kColumnMembers = {Member::DORAL_HESK, Member::ULVO_PARDEL, Member::KELM_ORRIN,
                                       Member::TAVO_VELMANE};

// A column with any entry at all counts for the whole song.
void PushMemberStatuses(CharactersController& band) {
  const auto& columns = GameData::GetCharacterStatuses();
  for (std::size_t column = 0; column < columns.size(); ++column) {
    // A column without entries still sends a status, so what an earlier song left behind is
    // overwritten.
    const bool active = !columns[column].startTime.empty();
    const Status status = column < kColumnMembers.size()
                              ? (active ? Status::INSTRUMENT : Status::NO_INSTRUMENT)
                              : (active ? Status::SING : Status::NO_SING);
    // The remainder pairs the two halves of the columns. Column 1 is ULVO_PARDEL's instrument and
    // column 5 the same member's singing, as 5 % 4 is 1.
    band.SetStatus(kColumnMembers[column % kColumnMembers.size()], status, Define::ANIM_TYPE::NORMAL);
  }
}

}  // namespace

// Null means there is no stage to drive, and callers then skip their stage work. The pointer is
// asked for anew rather than kept, since a scene change can make it go away.
CharactersController* GameManager::Band() {
  // The studio has a band too, but no timelines.
  return AnimationTimelineManager::Instance() ? CharactersController::Instance() : nullptr;
}

void GameManager::SetUpStage() {
  if (!Band()) return;
  // The timelines and the band are initialised before the intro camera starts, and the band gets
  // its start signal last.
  AnimationTimelineManager::Instance()->Initialize();
  Band()->Initialize();
  IntroCameras::Instance()->StartIntro();
  Band()->SetStart();
}

void GameManager::ResetStage() {
  if (!Band()) return;
  // Stopped first, so that it cannot push statuses to the band after its animations are reset
  // below.
  StopRoutine(memberStatuses_);
  AnimationTimelineManager::Instance()->MyStop();
  // This call needs a band, which the check at the top has made sure of.
  EndBandsSpecialMove();
  IntroCameras::Instance()->Reset();
  NormalCameras::Instance()->Reset();
  CameraFollowCharacter::Instance()->Reset();
  CustomCamerasManager::Instance()->Reset();
  SpecialMoveCameras::Instance()->Reset();
  Band()->ResetAllAnim();
}

void GameManager::StartConcertOnStage() {
  if (!Band()) return;
  NormalCameras::Instance()->StartNormalCamera(0);
  // The routine tests the state before its first push, so the state must already be INGAME or a
  // special move, or it ends without doing anything.
  memberStatuses_ = StartRoutine(KeepMemberStatuses());
}

// Sends the statuses again after each pause of WAIT_FOR_SECOND. The band is looked up again after
// each wait because the scene may have gone meanwhile. Once a condition fails the routine is over,
// and only StartConcertOnStage starts another.
Routine GameManager::KeepMemberStatuses() {
  while (Band() && !Band()->IsEndSong() && (state == Define::GAME_STATE::INGAME || IsStateSpecialMove())) {
    PushMemberStatuses(*Band());
    co_await Seconds(Define::WAIT_FOR_SECOND);
  }
}

// The caller must have checked that there is a band. Nothing happens when the band is not in a
// special move, so both a reset and the end of a song can call it freely.
void GameManager::EndBandsSpecialMove() const {
  if (!Band()->IsInSpecialMove()) return;
  SpecialMoveCameras::Instance()->EndSpecialMove();
  viewInGame->EndSpecialMove();
}

void GameManager::EndSongOnStage() {
  // Once the band has ended its song, a repeated call does nothing. Without a band the particles
  // are still stopped.
  if (Band() && Band()->IsEndSong()) return;
  if (Band()) {
    EndBandsSpecialMove();
    AnimationTimelineManager::Instance()->EndSong();
  }
  StopAllIngameParticlesBasic();
}

// Makes no check for a band, so it is for callers that know the venue's cameras are there.
void GameManager::StopAllCameras() {
  IntroCameras::Instance()->StopIntro();
  NormalCameras::Instance()->StopDynamicCamera();
  CameraFollowCharacter::Instance()->StopFollowingCamera();
  CustomCamerasManager::Instance()->StopCustomCamera();
  SpecialMoveCameras::Instance()->StopSpecialMoveCamera();
}

void GameManager::CameraShake() const {
  // The shake is optional, and without one the call does nothing.
  if (cameraShake) cameraShake->Shake();
}

void GameManager::SetMissingNote(Member character, bool isMissing) {
  if (Band()) Band()->SetMissingNote(character, isMissing);
}

}  // namespace zarvo
