/*
 * Runs a pooled note from spawn to return. Spawning fills in the script and then sets up the looks
 * from it, and Calculate fixes the two ends of the path. FixedUpdate places the note between them
 * by its stem's clock, less the time it was held. MyKill only marks the note; LateUpdate then
 * resets it and gives it back, so other code can still use it within the frame.
 */
#include "performance/notes/Note.h"

#include <limits>

#include "core/pool/PoolManager.h"
#include "performance/chains/ChainParts.h"
#include "performance/clock/InterpolatedTransform.h"
#include "performance/control/GameManager.h"
#include "performance/judging/Activator.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"

namespace zarvo {

void Note::Reset() {
  // Assigning to the base parts returns all their fields to the defaults in one go. `duration` and
  // `target` are left alone, as BeatSpawer sets them for each new note.
  static_cast<NoteScript&>(*this) = {};
  static_cast<NoteVerdict&>(*this) = {};
  isHolding = forceDestroy = isInSpecialMove = false;
  holdingTime = 0;
  interpolatedTransform->SetEnabled(true);
  longNote->Reset();
  cornerLine->Reset();
  tailEnd->Reset();
}

void Note::Spawn(const BeatData& beat, const BeatInfo& column, float dueTime, double beatPosition, int lane) {
  // `lane` is where the note is placed, and the column's indexCSV is its lane in the chart. The
  // two differ when that lane is folded, and RealignNotes uses the second to bring the note back.
  static_cast<NoteScript&>(*this) = {.ID = beat.ID,
                                     .m_type = beat.type,
                                     .startTime = dueTime,
                                     .indexAudio = beat.indexAudio,
                                     .indexCSV = lane,
                                     .originalIndexCSV = column.indexCSV,
                                     .isOnSide = SideOfLane(lane),
                                     .originalColor = beat.color,
                                     .isDualNotes = beat.isDualNotes,
                                     .isFirstNote = beat.isFirstNote,
                                     .swipeRequire = beat.swipe,
                                     .swipeAnyPlane = beat.swipeAnyPlane,
                                     .forcedDirection = beat.forcedDirection,
                                     .comboNotesKey = beat.comboNotesKey,
                                     .linkToAppearLanes = beat.linkToAppearLanes,
                                     .dragRequire = beat.dragDirection,
                                     .IsDragNote = beat.isDragBeat,
                                     .IsLongNote = beat.isLongBeat,
                                     .isDragHeadNote = beat.isDragHeadNote,
                                     .isDragTailNote = beat.isDragTailNote,
                                     .dragNotesGroup = beat.dragNotesGroup,
                                     .dragNotesKey = beat.dragNotesKey,
                                     .dragNoteLenght = beat.dragNoteLenght};
  startBeatTime = beatPosition;
  ComeToLife(beat.color);
}

void Note::SpawnAsCloneOf(const Note& source, int lane) {
  static_cast<NoteScript&>(*this) = source;
  ++ID;
  // The clone's home is its own lane, so realigning does not send it to the source's.
  indexCSV = originalIndexCSV = lane;
  startBeatTime = source.startBeatTime;
  // Takes the colour shown, not the original, so the clone of a muted note is grey too.
  ComeToLife(source.color);
}

// Needs the script filled in, since the name, the chain flags and the spawn count come from it.
void Note::ComeToLife(Define::COLORS shown) {
  Object().SetName(std::to_string(ID));
  longNote->isHead = isDragHeadNote;
  longNote->isTail = isDragTailNote;
  ChangeElectricMaterial(false);
  ChangeNoteColor(shown);
  Change3dNote();
  InitializeStatus();
  GameManager::Instance().IncreaseNoteSpawnType(m_type);
}

void Note::MyKill() {
  GameManager& manager = GameManager::Instance();
  // A second kill must not count again. The original colour is used because the shown one may be
  // grey.
  if (!forceDestroy) --manager.colorCounter[Index(originalColor)];
  forceDestroy = true;

  // If the first note goes before the music has started, the music is started here with the travel
  // time left: a duration of 2 at position 0.5 passes 1.5.
  if (isFirstNote && !manager.WasAudioPlayed() && !manager.IsResetting()) {
    Log::Info("2. Play song");
    manager.PlayAudio(duration - static_cast<float>(GetPositionInTime()));
  }
}

void Note::Calculate() {
  // FixedUpdate divides by this, so it must stay above zero.
  duration = std::max(duration, std::numeric_limits<float>::denorm_min());
  startZPosition = Depth();
  endZPosition = target ? target->Object().Position().z : 0;
  CalculatePosition();
}

void Note::CalculatePosition() const { interpolatedTransform->ForgetPreviousTransforms(); }

void Note::MoveToDepth(float z) const { Object().SetPosition({Vec2(Object().Position()), z}); }

double Note::GetPositionInTime() const {
  // A clock at 12, a start at 10 and a hold of 0.5 give 1.5.
  return GameManager::Instance().GetBeatPosition(indexAudio) - startBeatTime - holdingTime;
}

void Note::Hold() {
  if (forceDestroy || isHolding) return;
  isHolding = true;
  // Early, late or caught again, it has been put where it belongs at its due time.
  startHoldSongTime = startTime;
  interpolatedTransform->SetEnabled(false);
}

void Note::Release() {
  if (!isHolding) return;
  isHolding = false;
  // Replaced, not added to, because each hold counts from the due time: due at 10 and let go at 12
  // gives 2, and caught again and let go at 13 gives 3.
  holdingTime = GameManager::Instance().GetSongPosition(indexAudio) - startHoldSongTime;
  if (stopVfx) stopVfx(*this);
  interpolatedTransform->SetEnabled(true);
}

Vec3 Note::GetCenterPos() {
  return centerPos = GameManager::Instance().gameCamera->WorldToScreenPoint(Object().Position());
}

float Note::GetRadius() {
  const Vec3 rim = GameManager::Instance().gameCamera->WorldToScreenPoint(borderPoint->Position());
  // Measured on the screen, so it changes with the note's depth. The call also refreshes
  // centerPos.
  return radius = glm::distance(GetCenterPos(), rim);
}

void Note::OnNoteEnter(NoteCollider& /*other*/) { longNote->touchesNote = true; }

void Note::OnNoteExit(NoteCollider& /*other*/) { longNote->touchesNote = false; }

void Note::Describe(Fields& fields) {
  fields("target", target);
  fields("longNote", longNote);
  fields("physicNote", physicNote);
  fields.Required("longNoteOnBehind", longNoteOnBehind);
  fields.Required("cornerLine", cornerLine);
  fields.Required("tailEnd", tailEnd);
  fields.Required("borderPoint", borderPoint);
  fields.Required("interpolatedTransform", interpolatedTransform);
  DescribeLooks(fields);
}

void Note::Awake() {
  // Describe does not mark these two as required, so a missing one is caught here.
  if (!longNote) throw std::logic_error("long note must not be null");
  if (!physicNote) throw std::logic_error("physic note must not be null");
}

void Note::FixedUpdate() {
  // A stem of -1 is the state after Reset, when there is no clock to follow.
  if (isHolding || indexAudio == -1 || !GameManager::Instance().IsBeingPlayed()) return;
  // From 40 to 0, a quarter of the duration puts the note at 30.
  MoveToDepth(Lerp(startZPosition, endZPosition, static_cast<float>(GetPositionInTime() / duration)));
}

void Note::LateUpdate() {
  if (forceDestroy) {
    // The effect is ended before Reset clears isInSpecialMove, and Reset runs before the note goes
    // back, so its next user finds the defaults.
    SetEnableSpecialMoveVFX(false);
    Reset();
    SceneObjectExtensions::Kill(Object());
  } else if (!FollowsHead()) {
    SetEnableSpecialMoveVFX(GameManager::Instance().IsStateSpecialMove());
  }
}

}  // namespace zarvo
