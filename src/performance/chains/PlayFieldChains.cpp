/*
 * Keeps the bars of each chain in playing order and linked to one another, and tries to move the
 * head into a visible lane. Spawning adds one point at a time to the list for its key and then
 * runs a correction over that list. The same correction runs over every chain found on the lanes
 * when heads have to be moved. Its steps depend on their order: a new head must be in the list
 * before the sort, and the last two steps compare neighbours, so they need the sorted list.
 */
#include <map>

#include "performance/chains/ChainParts.h"
#include "performance/notes/BeatManager.h"
#include "performance/notes/Note.h"
#include "performance/notes/PlayField.h"

namespace zarvo {
namespace {

using Define::LANE_ON_SIDE;
using Bars = PlayField::Bars;

Note& PointOf(const LongNote* bar) { return *bar->parentNote; }

Define::DRAG_DIRECTION StepBetween(const Note& from, const Note& to) {
  return from.indexCSV < to.indexCSV ? Define::DRAG_DIRECTION::DRAG_RIGHT : Define::DRAG_DIRECTION::DRAG_LEFT;
}

// The first-note flag travels with the head, and the exchange clears it on the old one so that the
// two never both carry it.
void HandOverHead(Note& from, Note& to) {
  to.isFirstNote = std::exchange(from.isFirstNote, false);
  to.SetHead(true);
  from.SetHead(false);
}

// A head that was moved onto the chain's second point gives way to it.
void DropDoubledHead(Bars& chain) {
  Note& first = PointOf(chain[0]);
  Note& second = PointOf(chain[1]);
  if (!first.isDragHeadNote || first.indexCSV != second.indexCSV || first.startTime != second.startTime)
    return;
  HandOverHead(first, second);
  chain.erase(chain.begin());
  first.ResetAndDestroyMe(/*success=*/true, /*unlink=*/true);
}

void AimSidewaysSteps(const Bars& chain) {
  for (std::size_t i = 1; i < chain.size(); ++i) {
    Note& from = PointOf(chain[i - 1]);
    const Note& to = PointOf(chain[i]);
    // Only neighbours with the same start time and different lanes form a sideways step: lane 1 to
    // lane 3 gives DRAG_RIGHT. The last point has no successor and keeps its direction.
    if (from.startTime == to.startTime && from.indexCSV != to.indexCSV)
      from.dragRequire = StepBetween(from, to);
    from.ChangeNoteColor(from.GetColor());
  }
}

}  // namespace

void PlayField::LinkSpawnedPoint(Note& point, float chartStartTime) {
  Bars& chain = SpawningChain(point.dragNotesKey);
  // A list that already ends in a tail is a finished chain, so a later point starts afresh instead
  // of being sorted into it.
  if (chain.size() >= 2 && chain.back()->isTail && chartStartTime > PointOf(chain.back()).startTime)
    chain.clear();

  chain.push_back(point.longNote);
  // Until the next point arrives, the bar reaches up to where it will appear.
  if (point.MovesUp()) point.longNote->next = BeatManager::Instance().GetTemplate(point.indexCSV)->longNote;
  CorrectDragNotes(chain, point.dragNotesKey < 0 ? LANE_ON_SIDE::LEFT : LANE_ON_SIDE::RIGHT);
}

void PlayField::ForgetCompleteChains() {
  for (Bars* chain : {&dragNotes, &dragNotes2}) {
    if (!chain->empty() && chain->back()->isTail) chain->clear();
  }
}

void PlayField::CorrectDragNotes(Bars& chain, LANE_ON_SIDE side) {
  // A lone point leaves before the relinking, which would clear the next bar it was given when it
  // spawned.
  if (chain.size() < 2) return;
  BringHeadIntoView(chain);
  // Left keys fall along a chain (-2, -3, -4) and right keys rise (2, 3, 4); the side's factor
  // lets one ascending sort serve both.
  if (side != LANE_ON_SIDE::NONE)
    std::ranges::sort(chain, {},
                      [side](const LongNote* bar) { return PointOf(bar).dragNotesKey * ToInt(side); });
  SortDragNotes(chain);
  DropDoubledHead(chain);
  AimSidewaysSteps(chain);
}

void PlayField::BringHeadIntoView(Bars& chain) {
  const auto found = std::ranges::find_if(chain, &LongNote::isHead);
  if (found == chain.end()) return;
  Note& head = PointOf(*found);
  // A chain that has begun stays under the finger.
  if (IsActiveLine(head.indexCSV) || head.wasDragHeadNotePressed || head.isMissed) return;

  const int lane = RefugeLane(head.indexCSV);
  if (!head.MovesUp()) return BeatManager::Instance().ChangeLane(head, lane);

  // The hold stays on its lane, and a new head leads the finger over to it.
  Note* clone = CloneNote(head, lane);
  if (!clone) return;
  // One step nearer 0 sorts the clone ahead of its source: 5 gives 4 and -5 gives -4. The lowest
  // spawned key, 2, gives 1 and so stays off 0, which marks a note outside any chain.
  clone->dragNotesKey += clone->dragNotesKey < 0 ? 1 : -1;
  clone->dragRequire = StepBetween(*clone, head);
  HandOverHead(head, *clone);
  chain.insert(chain.begin(), clone->longNote);
}

void PlayField::SortDragNotes(const Bars& chain) {
  for (std::size_t i = 0; i < chain.size(); ++i) {
    chain[i]->prev = i > 0 ? chain[i - 1] : nullptr;
    chain[i]->next = i + 1 < chain.size() ? chain[i + 1] : nullptr;
  }
  // Materials wait for a second pass so that every link is in place when they are updated.
  for (const LongNote* bar : chain) {
    if (bar->next) PointOf(bar).UpdateMaterial(PointOf(bar).GetColor());
  }
}

void PlayField::MakeSureHeadDragNoteInVisibleLane() {
  std::map<int, Bars> byGroup;
  for (const Notes& lane : noteList) {
    for (const Note* note : lane) {
      if (note->dragNotesKey != 0) byGroup[note->dragNotesGroup].push_back(note->longNote);
    }
  }
  for (auto& [group, chain] : byGroup) {
    const Note& point = PointOf(chain.front());
    Bars& spawning = SpawningChain(point.dragNotesKey);
    const bool isSpawning = !spawning.empty() && PointOf(spawning.front()).dragNotesGroup == group;
    // Its later points must find any new head in that list.
    CorrectDragNotes(isSpawning ? spawning : chain, point.isOnSide);
  }
}

void PlayField::UpdateDragNotesList(const LongNote& removed) {
  std::erase(dragNotes, &removed);
  std::erase(dragNotes2, &removed);
}

}  // namespace zarvo
