/*
 * Gives three of the members what sets them apart: the vocalist's fixed mark, the bassist's run-up
 * for US01, and the drummer's kit. The two PreSpecialMove overrides save the old place before
 * moving anyone, as the base class does.
 */
#include "stage/band/Members.h"

#include "core/catalogue/Database.h"
#include "flow/state/Game.h"
#include "platform/render/MeshRenderer.h"
#include "stage/moves/SpecialMoveTimeline.h"

namespace zarvo {

void Tavo::PreSpecialMove(int) {
  LeaveForSpecialMove();
  Object().SetLocalPosition(startSMpos);
  FacingAudient();
}

void Tavo::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("startSMpos", startSMpos);
}

void Ulvo::PreSpecialMove(int moveIndex) {
  Character::PreSpecialMove(moveIndex);
  // The base call has already checked the index with at(), so plain indexing is enough here.
  if (sm_timeline[moveIndex]->INDEX != Define::SPECIALMOVE_ID_INDEX::US01) return;
  Vec3 place = Object().LocalPosition();
  // The parent's depth is taken off to get a local value. With the parent at 2, local z becomes
  // -17, a stage depth of -15, from which US01 ends exactly at the stair.
  place.z = LIMITED_STAIR - ULVO_SPEC1_MOVING - Object().Parent()->LocalPosition().z;
  Object().SetLocalPosition(place);
}

void DrumSetInStadium::Describe(Fields& fields) {
  fields("stadiumId", stadiumId);
  fields("stadiumIdx", stadiumIdx);
  fields.Required("drumsetName", drumsetName);
}

void DrumSetMaterials::Describe(Fields& fields) {
  fields.Required("drumsetName", drumsetName);
  fields.Required("material", material);
}

void Doral::UpdateDrumSetInStudio() {
  // Walks down from the last venue and stops at 0 without asking whether that one is unlocked.
  int venue = ToInt(Define::VENUE_INDEX::COUNT) - 1;
  while (venue > 0 && !Database::VenuesIsUnlocked(venue)) --venue;
  ShowKitOf(venue);
}

void Doral::UpdateDrumSetInAP() { ShowKitOf(Game::Instance().mCurStadiumIndex); }

void Doral::Describe(Fields& fields) {
  Character::Describe(fields);
  fields("drumSet", drumSet);
  fields("drumSetMaterials", drumSetMaterials);
  fields("drumSetInStadium", drumSetInStadium);
}

void Doral::ShowKitOf(int venueIndex) {
  // An index outside the list, or a kit with no material entry, leaves the current look in place.
  if (venueIndex < 0 || venueIndex >= std::ssize(drumSetInStadium)) return;
  const auto kit = std::ranges::find(drumSetMaterials, drumSetInStadium[venueIndex].drumsetName,
                                     &DrumSetMaterials::drumsetName);
  if (kit != drumSetMaterials.end()) drumSet->material = kit->material;
}

}  // namespace zarvo
