/*
 * Passes calls on to the four members and answers the cameras' questions about who is busy, filmed
 * or nearest. Awake fills the array in enum order and names each member by his slot, and the other
 * methods rely on that match to find a member or his move trace. Initialize then fits the band to
 * the venue, SetStart begins a performance, EndSong closes it once, and ResetAllAnim brings
 * members and move choice back to their starting state.
 */
#include "stage/band/CharactersController.h"

#include "flow/state/Game.h"
#include "platform/device/Screen.h"
#include "platform/engine/Random.h"
#include "platform/render/Camera.h"
#include "stage/band/Members.h"
#include "stage/cameras/NormalCameras.h"
#include "stage/effects/UpdateVenueProfile.h"
#include "stage/moves/SpecialMoveCameras.h"

namespace zarvo {

using Member = Define::CHARACTERS;

void CharachterSpecialMovePoints::Describe(Fields& fields) {
  fields.Required("charName", charName);
  fields.Required("smIndex", smIndex);
  fields("points", points);
}

void CharactersController::Initialize() {
  // Comes before the venue check, so the kit is updated even when there is no venue profile.
  UpdateDrumSetInAP();
  const UpdateVenueProfile* venue = UpdateVenueProfile::Instance();
  if (!venue) return;
  if (venue->DoralTransform) DoralTransform->SetPosition(venue->DoralTransform->Position());
  SetSpecialMovePoints(venue->specialMovePoints);
}

void CharactersController::SetStart() {
  for (Character* member : characters) {
    member->SetStart(true);
    // The trace is found through charName, so Awake must have numbered the members first.
    chrctsSMidxTrace[Index(member->charName)].StartSong(*member);
  }
}

void CharactersController::ResetAllAnim() {
  for (Character* member : characters) member->Reset();
  ResetCharacterSMIndexTrace();
  currChar = Member::UNKNOW;
  tavoPianoPosition = {};
  // The next special move goes to the busiest member again, whoever had the last one.
  willChooseMainCharacter = true;
  skipPreSpecialmove = true;
  needToResetPosition = false;
  endSong = false;
}

void CharactersController::EndSong(bool resetPosition) {
  // Only the first call after StartSong or ResetAllAnim acts; repeated calls would otherwise
  // restart the intro animation.
  if (std::exchange(endSong, true)) return;
  for (Character* member : characters) {
    if (resetPosition) member->ResetPosition();
    member->PlayIntro();
  }
}

void CharactersController::SetStatus(Member member, Define::CHARACTERS_STATUS status,
                                     Define::ANIM_TYPE animType) {
  if (Character* character = GetCharacter(member)) character->SetStatus(status, animType);
}

void CharactersController::SetMissingNote(Member member, bool missed) {
  if (Character* character = GetCharacter(member)) character->SetMissing(missed);
}

void CharactersController::UpdateCharacterLocalPosition(const CharacterPosition& position) {
  if (Character* character = GetCharacter(position.charName)) character->SetStartPosition(position.localPos);
}

void CharactersController::StopPlayback() {
  for (Character* member : characters) member->StopPlayback();
}

void CharactersController::PreloadCharacterVFX() {
  for (Character* member : characters) member->PlaySpecialMoveVFX();
}

void CharactersController::StopCharacterVFX(bool immediately) {
  for (Character* member : characters) member->StopSpecialMoveVFX(immediately);
}

Character* CharactersController::GetCharacter(Member member) const {
  // This bounds check is what lets the setters above ignore a value that names no member, such as
  // UNKNOW.
  return Index(member) < characters.size() ? characters[Index(member)].Get() : nullptr;
}

Member CharactersController::GetRandomCharacterToFocus() const {
  std::vector<Member> busy;
  for (const Character* member : characters) {
    if (member->GetStatus() != Define::CHARACTERS_STATUS::IDLE) busy.push_back(member->charName);
  }
  return busy.empty() ? Member::TAVO_VELMANE : Global<Random>().Pick(busy);
}

Vec3 CharactersController::GetFocusedCharacterPosition() const {
  Member focus = Member::UNKNOW;
  // The concert cameras are asked second, so their answer wins if both are playing. With neither
  // playing, focus stays UNKNOW, no character is found and the result is zero.
  if (const auto* move = SpecialMoveCameras::Instance(); move && move->IsPlaying())
    focus = move->GetCurCharacter();
  if (const auto* concert = NormalCameras::Instance(); concert && concert->IsPlaying())
    focus = concert->GetCurCharacter();
  const Character* character = GetCharacter(focus);
  return character ? character->GetCurPosition() : Vec3();
}

float CharactersController::GetCharacterInCenter(const Camera& camera) const {
  constexpr float kFar = 1000;  // pixels from the middle, and metres from the camera
  const Vec2 middle(Screen::Width() / 2, Screen::Height() / 2);
  float nearest = kFar;
  float distance = kFar;
  for (const Character* member : characters) {
    const float offCentre = glm::distance(Vec2(camera.WorldToScreenPoint(member->GetCurPosition())), middle);
    // Members 300, 120, 500 and 120 pixels off centre leave the second one chosen: 500 is farther
    // out, and a tie does not replace the earlier member. His distance from the camera is what is
    // returned, not the 120. Someone 1000 pixels out or more is not considered.
    if (offCentre >= nearest) continue;
    nearest = offCentre;
    distance = glm::distance(camera.Object().Position(), member->GetCurPosition());
  }
  return distance;
}

void CharactersController::UpdateCustome() {
  for (Character* member : characters) member->UpdateCostume();
}

void CharactersController::Describe(Fields& fields) {
  fields.Required("kelm", kelm);
  fields.Required("doral", doral);
  fields.Required("tavo", tavo);
  fields.Required("ulvo", ulvo);
  fields("DoralTransform", DoralTransform);
  fields("spotLight", spotLight);
}

void CharactersController::Awake() {
  SceneSingleton::Awake();
  characters = {kelm, doral, tavo, ulvo};
  // The slot decides the name, so the order of the list above must stay that of the enum.
  for (std::size_t i = 0; i < characters.size(); ++i) characters[i]->charName = static_cast<Member>(i);
}

void CharactersController::OnEnable() {
  // During the INIT view the outfits are left alone.
  if (Game::Instance().GetViewState() > Define::VIEW::INIT) UpdateCustome();
}

}  // namespace zarvo
