/*
 * Walks and dismantles chains of notes whose links live on their bars, so a neighbour is found
 * through its bar and then the bar's note. Clearing a family recurses backwards first, so the
 * earliest point goes first; points after the starting one are not visited.
 */
#include "performance/chains/ChainParts.h"
#include "performance/control/GameManager.h"
#include "performance/judging/ActivatorsManager.h"
#include "performance/notes/Note.h"

namespace zarvo {

Note* Note::Previous() const { return longNote->prev ? longNote->prev->parentNote.Get() : nullptr; }

Note* Note::Next() const { return longNote->next ? longNote->next->parentNote.Get() : nullptr; }

void Note::SetHead(bool isHead) {
  isDragHeadNote = longNote->isHead = isHead;
  if (!isHead) {
    isDualNotes = false;
    SetEnableSpecialMoveVFX(false);
  }
  InitializeStatus();
}

void Note::ResetAndDestroyNote(Note& note, bool success, bool unlink) {
  GameManager& manager = GameManager::Instance();
  if (success) manager.IncreaseNoteSuccessType(note.m_type, note.trigger);

  LongNote& bar = *note.longNote;
  // With unlink the neighbours forget this bar but are not joined to each other, so the chain
  // splits here. Without it they still point at this bar.
  if (unlink && bar.prev) bar.prev->next = nullptr;
  if (unlink && bar.next) bar.next->prev = nullptr;
  bar.prev = bar.next = nullptr;

  manager.UpdateDragNotesList(bar);
  manager.RemoveFromLane(note);
  ActivatorsManager::Instance().OfLane(note.indexCSV).OnPointRemoved(note);
  note.MyKill();
}

void Note::ResetAndDestroyAllFamily(bool success) {
  ResetAndDestroyPrevious(success);
  ResetAndDestroyMe(success, /*unlink=*/true);
}

void Note::ResetAndDestroyPrevious(bool success) {
  if (Note* previous = Previous()) previous->ResetAndDestroyAllFamily(success);
}

}  // namespace zarvo
