#pragma once

#include <array>
#include <string>
#include <vector>

#include "performance/chart/BeatData.h"
#include "platform/assets/Asset.h"

namespace zarvo {

class AudioClip;

// The lanes that one row of a chart changes.
struct AppearLanesData {
  std::vector<int> AppearLanesList;  // +n shows lane n and -n folds it away, counting from 1
  bool linkToNote = false;           // the row holds a swipe too

  void Reset() { *this = {}; }
};

// When a member starts and stops playing, or singing, earliest first.
struct CharacterStatus {
  std::vector<float> startTime;
  std::vector<float> endTime;
};

// By Define::CHARACTERS_STATUS_COLUMNS.
using CharacterStatuses = std::array<CharacterStatus, 8>;

// The chosen song: what the catalogue says of it, its stems, and its chart once that is read.
struct SongInfo {
  std::string songName;
  std::string difficultFile;
  // By stem. A stem that the song lacks has no clip, and only the members' four have a colour.
  std::vector<std::string> audios;
  std::vector<Asset<AudioClip>> audiosClip;
  std::vector<Define::COLORS> colors;

  std::vector<BeatInfo> beats;                       // by lane
  std::vector<AppearLanesData> AppearLanesDataList;  // latest first
  CharacterStatuses charactersStatus;
  std::vector<float> tutorialMarks;  // the times of the rows marked "End", latest first
  float firstBeatTime = 0;
  float lastBeatTime = 0;

  // Drops all but the two names and the two times.
  void Reset() {
    *this = {.songName = songName,
             .difficultFile = difficultFile,
             .firstBeatTime = firstBeatTime,
             .lastBeatTime = lastBeatTime};
  }
};

}  // namespace zarvo
