#pragma once

#include <string>
#include <vector>

#include "core/define/Tours.h"
#include "stage/band/Character.h"

namespace zarvo {

class MeshRenderer;
struct Material;

// The vocalist. His special moves all begin on one mark.
class Tavo final : public Character {
 public:
  void PreSpecialMove(int moveIndex) override;
  void Describe(Fields& fields) override;

 private:
  Vec3 startSMpos;
};

// The guitarist.
class Kelm final : public Character {};

// The bassist. His move US01 travels, so it needs room.
class Ulvo final : public Character {
 public:
  // The stage depth of the drum riser's stair, and how far US01 takes him towards it.
  static constexpr float LIMITED_STAIR = -10;
  static constexpr float ULVO_SPEC1_MOVING = 5;

  bool LacksRoomForUS01() const { return LIMITED_STAIR < GetCurPosition().z + ULVO_SPEC1_MOVING; }
  void PreSpecialMove(int moveIndex) override;
};

struct DrumSetInStadium {
  std::string stadiumId;
  Define::VENUE_INDEX stadiumIdx = Define::VENUE_INDEX::VENUE_0;
  Define::DRUMSET_NAME drumsetName = Define::DRUMSET_NAME::DRUMSET_1;

  void Describe(Fields& fields);
};

struct DrumSetMaterials {
  Define::DRUMSET_NAME drumsetName = Define::DRUMSET_NAME::DRUMSET_1;
  Asset<Material> material;

  void Describe(Fields& fields);
};

// The drummer, whose kit changes its look from tour to tour.
class Doral final : public Character {
 public:
  // The kit of the latest venue that is unlocked.
  void UpdateDrumSetInStudio() override;
  // The kit of the venue being played.
  void UpdateDrumSetInAP() override;
  void Describe(Fields& fields) override;

 private:
  void ShowKitOf(int venueIndex);

  Handle<MeshRenderer> drumSet;
  std::vector<DrumSetMaterials> drumSetMaterials;
  std::vector<DrumSetInStadium> drumSetInStadium;  // by venue index
};

}  // namespace zarvo
