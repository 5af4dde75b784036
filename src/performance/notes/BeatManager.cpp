/*
 * Keeps live notes on the lanes where they belong and remembers which stems are enabled.
 * RealignNotes works out each note's lane and hands those that must move to ChangeLane, which
 * updates the scene, the note and the field's lists together. DisableNote and EnableNote recolour
 * the notes and switch the stem when its flag flips, not on each call. Initialize sizes those
 * flags to the song; a stem outside them counts as enabled.
 */
#include "performance/notes/BeatManager.h"

#include "flow/tutorial/TutorialManager.h"
#include "performance/chart/GameData.h"
#include "performance/control/GameManager.h"
#include "performance/lanes/BoardGameManager.h"
#include "performance/notes/BeatSpawer.h"
#include "performance/sound/SFXManager.h"

namespace zarvo {
namespace {

// The lane that a live note belongs on now. It aims a mighty swipe anew.
int Realign(Note& note, const PlayField& field) {
  // The lane from the chart wins as soon as it is active again; until then the note waits in the
  // refuge of its present half.
  if (LeavesFoldedLane(note.type()))
    return field.IsActiveLine(note.originalIndexCSV) ? note.originalIndexCSV : RefugeLane(note.indexCSV);
  if (note.type() != Define::NOTE_TYPE::MIGHTY_SWIPE) return note.indexCSV;

  // Starts from the aim that the note has now, so a direction forced earlier still counts.
  const MightySwipeAim aim =
      AimMightySwipe({note.SwipeRequire(), note.forcedDirection}, note.isOnSide, field.visibleLinesIndex,
                     GameData::GetAppearLanesData()[note.linkToAppearLanes].AppearLanesList);
  note.forcedDirection = aim.forced;
  note.SetSwipeRequire(aim.direction);
  return MightySwipeLane(note.isOnSide, aim.direction);
}

Define::CHARACTERS MemberOf(int stem) {
  return Define::ToGamePlayCharacterName(static_cast<Define::AUDIOS_INDEX>(stem));
}

template <class Visit>
void ForEachNoteOfStem(int stem, Visit visit) {
  for (const PlayField::Notes& lane : GameManager::Instance().noteList) {
    for (Note* note : lane) {
      if (note->indexAudio == stem) visit(*note);
    }
  }
}

}  // namespace

Note* BeatManager::Generate(int lane, float travelTime) const {
  return HasLane(lane) ? &spawers[lane]->GenerateBeat(travelTime) : nullptr;
}

Note* BeatManager::GetTemplate(int lane) const {
  return HasLane(lane) ? &spawers[lane]->beatFactory->GetTemplate() : nullptr;
}

void BeatManager::ChangeLane(Note& note, int lane) const {
  const Vec3 position(Vec2(BoardGameManager::Instance().notesOriginalPosition.at(lane)), note.Depth());
  // The parent is set before the position, so the world position given last is the one that holds.
  note.Object().SetParent(&spawers[lane]->Object());
  note.Object().SetPosition(position);
  // Without this the smoothing would blend the jump between lanes with the old position.
  note.CalculatePosition();

  PlayField& field = GameManager::Instance();
  // Taken off while indexCSV still names the old lane, and added once it names the new one.
  field.RemoveFromLane(note);
  note.indexCSV = lane;
  field.AddToLane(note);
}

void BeatManager::RealignNotes() const {
  PlayField& field = GameManager::Instance();
  // A copy, because ChangeLane edits the field's lists during the loop.
  PlayField::Notes notes;
  for (const PlayField::Notes& lane : field.noteList) notes.insert(notes.end(), lane.begin(), lane.end());
  for (Note* note : notes) {
    if (const int lane = Realign(*note, field); lane != note->indexCSV) ChangeLane(*note, lane);
  }
  // Moved notes may have landed out of order. Notes of equal depth keep their order.
  for (PlayField::Notes& lane : field.noteList) std::ranges::stable_sort(lane, {}, &Note::Depth);
  field.MakeSureHeadDragNoteInVisibleLane();
}

void BeatManager::Initialize() { arrAudiosEnable.assign(GameData::GetAudioInfo().size(), true); }

void BeatManager::DisableNote(int stem) {
  if (TutorialManager::IsInGamePart1()) return;
  GameManager& manager = GameManager::Instance();
  // The missing state and the fail sound come with each miss, while the steps after the check
  // below wait until a hit has enabled the stem again.
  manager.SetMissingNote(true);
  SFXManager::Instance()->PlayTapFail(stem);
  if (!HasStem(stem) || !arrAudiosEnable[stem]) return;

  arrAudiosEnable[stem] = false;
  DisableColor(stem);
  manager.DisableSong(stem);
  manager.CameraShake();
}

void BeatManager::EnableNote(int stem) {
  if (TutorialManager::IsInGamePart1()) return;
  GameManager& manager = GameManager::Instance();
  manager.SetMissingNote(false);
  // Also true for a stem out of range, which keeps the write below within the flags.
  if (IsEnableNote(stem)) return;

  arrAudiosEnable[stem] = true;
  EnableColor(stem);
  manager.EnableSong(stem);
}

void BeatManager::DisableColor(int stem) const {
  ForEachNoteOfStem(stem, [](Note& note) { note.ChangeNoteColor(Define::COLORS::GRAY); });
  GameManager::SetMissingNote(MemberOf(stem), true);
}

void BeatManager::EnableColor(int stem) const {
  ForEachNoteOfStem(stem, [](Note& note) { note.ChangeNoteColor(note.GetOriginalColor()); });
  GameManager::SetMissingNote(MemberOf(stem), false);
}

void BeatManager::Describe(Fields& fields) { fields("spawers", spawers); }

}  // namespace zarvo
