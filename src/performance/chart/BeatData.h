#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/define/Band.h"
#include "core/define/Performance.h"

namespace zarvo {

inline constexpr int kLaneCount = 6;

// One note of a chart. Times are seconds of the song.
struct BeatData {
  // The start of a tail and the end of every other note.
  static constexpr float kNoTime = -1;

  int ID = -1;  // even; a clone made in play takes the odd number after its source's
  Define::NOTE_TYPE type = Define::NOTE_TYPE::NONE;
  float startTime = 0;
  float endTime = 0;
  Define::COLORS color = Define::COLORS::GRAY;
  int indexAudio = 0;        // the stem that wears its colour
  bool isDualNotes = false;  // it is played together with another note
  bool isFirstNote = false;

  Define::INPUT_STATUS swipe = Define::INPUT_STATUS::NONE;
  bool swipeAnyPlane = false;
  bool forcedDirection = false;  // a change on its own half has fixed a mighty swipe's direction
  int linkToAppearLanes = -1;    // the lane change that a mighty swipe performs
  int comboNotesKey = -1;        // shared by the two mighty swipes of a pair

  bool isDragBeat = false;
  bool isLongBeat = false;  // its chain is a plain hold
  bool isDragHeadNote = false;
  bool isDragTailNote = false;
  int dragIndex = -1;  // its lane
  Define::DRAG_DIRECTION dragDirection = Define::DRAG_DIRECTION::NONE;
  int dragNotesGroup = 0;
  int dragNotesKey = 0;      // grows away from 0 along its chain: down on the left, up on the right
  float dragNoteLenght = 0;  // until its chain's tail

  // When it reaches its ring.
  float DueTime() const { return std::max(startTime, endTime); }
  std::string ToString() const;
};

// The notes of one lane, earliest first.
struct BeatInfo {
  std::string beatName;
  int indexCSV = 0;  // the lane
  std::vector<BeatData> beatDatas;
  int indexBeat = 0;  // the next note to spawn

  std::string ToString() const;
};

}  // namespace zarvo
