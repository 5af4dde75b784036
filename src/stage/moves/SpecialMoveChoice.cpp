/*
 * Picks a member's moves by their position in sm_timeline. The trace remembers what was played in
 * this song, while Database remembers what was ever used. StartSong has to run before Draw, as it
 * sizes isPlayed to the member's moves.
 */
#include "stage/moves/SpecialMoveChoice.h"

#include "core/catalogue/Database.h"
#include "platform/engine/Random.h"
#include "stage/band/Character.h"
#include "stage/moves/SpecialMoveTimeline.h"

namespace zarvo {
namespace {

// The positions of the unlocked moves that `wanted` accepts.
template <class Wanted>
std::vector<int> UnlockedMoves(const Character& member, Wanted wanted) {
  std::vector<int> found;
  for (int i = 0; i < std::ssize(member.sm_timeline); ++i) {
    // The lock is tested first, so `wanted` is asked about unlocked moves only. Positions come out
    // in rising order, which FirstUnlockedMove relies on.
    if (Database::IsSpecialMoveUnlocked(member.charName, member.sm_timeline[i]->INDEX) && wanted(i))
      found.push_back(i);
  }
  return found;
}

int DrawAnother(const Character& member, CharactersSpecialMoveIndexTrace& trace) {
  Random& random = Global<Random>();
  const auto id = [&member](int i) { return member.sm_timeline[i]->INDEX; };

  const auto neverSeen =
      UnlockedMoves(member, [&](int i) { return !Database::IsSpecialMoveUsed(member.charName, id(i)); });
  if (!neverSeen.empty()) {
    const int drawn = random.Pick(neverSeen);
    Database::MarkSpecialMoveUsed(member.charName, id(drawn));
    return drawn;
  }
  const auto notYetPlayed = UnlockedMoves(member, [&](int i) { return !trace.isPlayed[i]; });
  if (!notYetPlayed.empty()) return random.Pick(notYetPlayed);

  // Every unlocked move has been played, so the round starts over. The default's mark goes too: if
  // moves 0, 1 and 2 are done, 0 is the default and 2 is drawn now, the next Draw gives 0 again.
  trace.ClearPlayed();
  const auto all = UnlockedMoves(member, [](int) { return true; });
  // Position 0 is valid even with nothing unlocked, because Draw turns away a member without
  // moves.
  return all.empty() ? 0 : random.Pick(all);
}

}  // namespace

SpecialMoveTimeline* MoveOf(const Character& member, int moveIndex) {
  // The range check also takes the -1 that Draw and FirstUnlockedMove give for no move.
  return moveIndex >= 0 && moveIndex < std::ssize(member.sm_timeline) ? member.sm_timeline[moveIndex].Get()
                                                                      : nullptr;
}

int FirstUnlockedMove(const Character& member, bool atPiano) {
  const auto fitting =
      UnlockedMoves(member, [&](int i) { return member.sm_timeline[i]->IsPianoMove() == atPiano; });
  return fitting.empty() ? -1 : fitting.front();
}

void CharactersSpecialMoveIndexTrace::StartSong(const Character& member) {
  character = member.charName;
  defualtIdIndex = Database::GetDefaultSpecialMove(character);
  isPlayed.assign(member.sm_timeline.size(), false);
  for (int i = 0; i < std::ssize(member.sm_timeline); ++i) {
    if (member.sm_timeline[i]->INDEX == defualtIdIndex) defaultIdx = i;
  }
}

void CharactersSpecialMoveIndexTrace::ClearPlayed() { isPlayed.assign(isPlayed.size(), false); }

int CharactersSpecialMoveIndexTrace::Draw(const Character& member) {
  if (isPlayed.empty()) return -1;
  const int drawn = isPlayed[defaultIdx] ? DrawAnother(member, *this) : defaultIdx;
  isPlayed[drawn] = true;
  return drawn;
}

}  // namespace zarvo
