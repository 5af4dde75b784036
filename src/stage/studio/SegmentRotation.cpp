/*
 * Keeps a set of turns for each song and hands out the next member and song.
 * FindNextCharacterIndexToPlay asks NextOnThisSong first and draws another song when nobody is
 * waiting. With nobody sitting out, the first song goes TAVO, KELM, DORAL, ULVO, and the fifth
 * call draws a song.
 */
#include "stage/studio/SegmentRotation.h"

#include <vector>

#include "core/catalogue/Database.h"
#include "platform/engine/Random.h"

namespace zarvo {
namespace {

using enum Define::COSTUME_CHAR;

constexpr std::array firstCycleOrder = {TAVO, KELM, DORAL, ULVO};

// Those who never take a turn on a song, by its position.
constexpr std::pair<int, Define::COSTUME_CHAR> kSittingOut[] = {
    {5, TAVO}, {8, ULVO}, {8, DORAL}, {14, KELM}, {14, DORAL}};

}  // namespace

void SegmentRotation::ResetSongSegmentList() {
  for (std::size_t song = 0; song < songList.size(); ++song) {
    // A locked song has all its turns marked as taken, so it is never open for drawing.
    songList[song] = Database::IsSongUnlockedByName(Define::SONG_NAME[song]) ? Turns() : ~Turns();
  }
  for (const auto& [song, member] : kSittingOut) songList[song].set(Index(member));
}

int SegmentRotation::GetRandomSongSegmentIndex() {
  const auto hadVocalist = [](const Turns& turns) { return turns[Index(TAVO)]; };
  // The vocalist's turn marks a song as used. Once no song is left without it, the turns are
  // opened again.
  if (std::ranges::all_of(songList, hadVocalist)) ResetSongSegmentList();

  std::vector<int> open;
  for (int song = 0; song < std::ssize(songList); ++song) {
    if (!hadVocalist(songList[song])) open.push_back(song);
  }
  return open.empty() ? 0 : Global<Random>().Pick(open);
}

void SegmentRotation::FindNextCharacterIndexToPlay() {
  Define::COSTUME_CHAR next = NextOnThisSong();
  if (next == NONE) {
    curSongSegmentIndex = GetRandomSongSegmentIndex();
    // Anyone but the one who has just played.
    const int members = ToInt(COUNT);
    // An offset of at least 1 and below the member count wraps round to somebody else.
    next = static_cast<Define::COSTUME_CHAR>((ToInt(curCharacterIndex) + Global<Random>().Range(1, members)) %
                                             members);
  }
  curCharacterIndex = next;
  songList[curSongSegmentIndex].set(Index(next));
}

Define::COSTUME_CHAR SegmentRotation::NextOnThisSong() {
  std::vector<Define::COSTUME_CHAR> waiting;
  for (const Define::COSTUME_CHAR member : firstCycleOrder) {
    if (!songList[curSongSegmentIndex][Index(member)]) waiting.push_back(member);
  }
  if (waiting.empty()) {
    // From now on the order within a song is random for good.
    isFirstCycle = false;
    return NONE;
  }
  return isFirstCycle ? waiting.front() : Global<Random>().Pick(waiting);
}

}  // namespace zarvo
