/*
 * Dresses and poses a band at its venue, and switches between the takes of a shoot. Prepare() must
 * come first, as it remembers the venue and connects the songs' timelines to the band; Begin()
 * then makes a take the running one, and Pose() puts the band where that take's song has it.
 * Pose() can be called for any number of times in a song without a new Begin(). Time itself is
 * left to the caller, who steps the engine.
 */
#include "shoot/Shoot.h"

#include "career/outfits/CharacterCostume.h"
#include "career/outfits/CostumeData.h"
#include "core/catalogue/Records.h"
#include "platform/anim/Animator.h"
#include "platform/base/Error.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "stage/effects/ParticleStageController.h"
#include "stage/effects/UpdateVenueProfile.h"

namespace zarvo {
namespace {

constexpr Vec3 kFacingTheHall{0, 180, 0};

// A piece's place in the list is its slot, and slots beyond the end of the list keep the costume's
// defaults. Nothing is worn until each piece has been found, so a wrong name leaves the figure as
// it was.
void Dress(SceneObject& figure, const std::vector<std::string>& pieces) {
  const auto looks = Resources::Load<CostumeData>("Band/Costumes/" + figure.Name());
  Costume outfit;
  for (std::size_t slot = 0; slot < pieces.size(); ++slot) {
    if (!looks->GetItemData(static_cast<Define::COSTUME_ITEM_TYPE>(slot), pieces[slot]))
      throw ContentError(pieces[slot], "is not such a piece of " + figure.Name());
    outfit.costumeItemIDs.at(slot) = pieces[slot];
  }
  figure.Get<CharCostumeUI>()->costumes.Wear(outfit, *looks);
}

}  // namespace

void Shoot::Take::Describe(Fields& fields) {
  fields.Required("shot", shot);
  fields("seconds", seconds);
  fields("pyrotechnics", pyrotechnics);
  // The song counts for cuts of the film too, since Pose() plays it. The section and the seconds
  // after its start serve the photographs.
  fields("huddled", huddled);
  fields("song", song);
  fields("section", section);
  fields("after", after);
}

void Shoot::Member::Describe(Fields& fields) {
  fields.Required("figure", figure);
  fields.Required("outfit", outfit);
  fields("mark", mark);
}

void Shoot::Describe(Fields& fields) {
  fields.Required("band", band);
  fields.Required("kit", kit);
  fields.Required("songs", songs);
  fields.Required("cover", cover);
  fields.Required("loading", loading);
  fields.Required("trailer", trailer);
  fields.Required("memories", memories);
  fields.Required("film", film);
  fields.Required("titles", titles);
}

void Shoot::Prepare(SceneObject& venue) {
  venue_ = &venue;
  // The profile's instance is used at once, so the venue has to be running by now.
  BandAnimators animators{.piano = UpdateVenueProfile::Instance()->piano_animator};
  for (const Member& member : band) {
    Dress(*member.figure, member.outfit);
    // The figure's name decides its place among the animators, not its order in the band. The
    // timelines get them after the loop, when the whole band is in.
    animators.members.at(Index(Define::GetGamePlayCharacterName(member.figure->Name()))) =
        member.figure->Get<Animator>();
  }
  PutOn(*Object().Find("DrumSet"), kit);
  for (const SongTimeline* song : songs) {
    song->bodyTimeline->Init(nullptr, animators);
    song->lipTimeline->Init(nullptr, animators);
  }
}

void Shoot::Begin(const Take& take) {
  // The old shot goes off before the new one comes on, so a take that uses the same shot again
  // still ends with it active.
  if (running_) running_->shot->Object().SetActive(false);
  // Keeps the address, so the take must live until the next Begin(). The shoot's own takes do.
  running_ = &take;
  take.shot->Object().SetActive(true);
  venue_->ForEach<ParticleStageController>([&take](ParticleStageController& set) {
    set.StopSpecialMoveParticle(/*immediately=*/true);
    // Clears the particles still in the air, so that none from the last take show up in this one.
    // The loop reaches the systems below, so Stop() need not.
    set.Object().ForEach<ParticleSystem>([](ParticleSystem& system) {
      system.Stop(/*withChildren=*/false, ParticleSystem::Stopping::StopAndClear);
    });
    if (take.pyrotechnics) set.StartSpecialMoveParticle();
  });
}

void Shoot::Pose(double songTime) {
  // at() throws when the take names a song that the shoot does not have.
  const SongTimeline& playing = *songs.at(static_cast<std::size_t>(running_->song));
  for (BandTimeline* timeline : std::array<BandTimeline*, 2>{playing.bodyTimeline, playing.lipTimeline}) {
    // Played just long enough to take on the given time, then stopped, so the timeline does not
    // run on when the engine steps.
    timeline->Play();
    timeline->UpdateTime(static_cast<float>(songTime));
    timeline->MyStop();
  }
  // Comes after the timelines, so that the marks have the last word over where the song puts the
  // figures.
  if (!running_->huddled) return;
  for (const Member& member : band) {
    member.figure->SetLocalPosition(member.mark);
    member.figure->SetLocalEulerAngles(kFacingTheHall);
  }
}

}  // namespace zarvo
