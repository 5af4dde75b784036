/*
 * Plays a special move on a fitting-room model by handing it from its animator to a timeline, and
 * repeats it after a short rest. A set director means that a move is playing and that model_ is on
 * loan; Stop ends both. Each frame LateUpdate watches for the end and draws the model back towards
 * its spot.
 */
#include "career/wardrobe/SpecialMoveControl.h"

#include "platform/anim/Animator.h"
#include "platform/timeline/PlayableDirector.h"
#include "stage/moves/SpecialMoveTimeline.h"

namespace zarvo {
namespace {

constexpr float kRestSeconds = 0.6f;
// A move may cross the stage; here it keeps within this many metres of its spot.
constexpr float kReach = 0.35f;

Asset<TimelineAsset> LoadTimeline(Define::SPECIALMOVE_ID_INDEX move, std::string_view suffix = "") {
  return Resources::TryLoad<TimelineAsset>(
      std::string("SpecialMoves/").append(Define::SPECIALMOVE_STR_ID.at(Index(move))).append(suffix));
}

void PutOnSpot(SceneObject& model) {
  model.SetLocalPosition({});
  model.SetLocalEulerAngles({});
}

}  // namespace

void SpecialMoveControl::Play(Define::COSTUME_CHAR member, std::string_view nameItem, Animator& model) {
  // Ends the last preview first, so its model is returned even when the new name is not found.
  Stop();
  const SceneObject* player = specialMoves.at(Index(member))->Find(nameItem);
  if (!player) return;
  SpecialMoveTimeline& move = *player->Get<SpecialMoveTimeline>();
  director = player->Get<PlayableDirector>();
  director->SetTimeline(LoadTimeline(move.INDEX));
  move.UnmuteTrack();
  model_ = &model;
  // The timeline moves the model from here on; its own animator stays off until Stop.
  model.SetEnabled(false);
  floor_->Play(member == Define::COSTUME_CHAR::DORAL ? "Drums" : "Leaps");

  if (move.INDEX == Define::SPECIALMOVE_ID_INDEX::TS11) {
    piano->Object().SetActive(true);
    floor_->Play("Piano");
    piano->SetTimeline(LoadTimeline(move.INDEX, "_keys"));
    if (piano->Timeline()) piano->BindAnimator(0, piano->Object().Get<Animator>());
  }
  Rewind();
}

void SpecialMoveControl::Stop() {
  piano->Object().SetActive(false);
  floor_->Play("Member");
  // Play sets director and model_ together, so without a director there is no model to give back.
  if (!director) return;
  std::exchange(director, nullptr)->Stop();
  PutOnSpot(model_->Object());
  model_->Object().GetInChildren<Skeleton>()->Rest();
  model_->SetEnabled(true);
}

void SpecialMoveControl::Rewind() {
  rested_ = 0;
  PutOnSpot(model_->Object());
  for (PlayableDirector* player : {director, piano}) {
    player->Stop();
    if (player->IsRunning()) player->Play();
  }
}

void SpecialMoveControl::Describe(Fields& fields) {
  fields.Required("specialMoves", specialMoves);
  fields.Required("piano", piano);
  fields.Required("floor", floor_);
}

void SpecialMoveControl::LateUpdate() {
  if (!director) return;
  // Time is gathered only once the move has ended, which holds its last pose for the rest before
  // Rewind.
  if (director->CurrentTime() >= director->Duration()) rested_ += Time::Delta();
  if (rested_ > kRestSeconds) return Rewind();

  const Vec3 place = model_->Object().LocalPosition();
  const float distance = std::hypot(place.x, place.z);
  // Short distances stay nearly as they are and long ones level off below kReach: 0.1 m becomes
  // about 0.097 and 1 m about 0.348. The direction is kept, height is untouched, and a distance of
  // zero is kept out of the division.
  const float share = distance > 0 ? kReach * std::tanh(distance / kReach) / distance : 1;
  model_->Object().SetLocalPosition({place.x * share, place.y, place.z * share});
}

}  // namespace zarvo
