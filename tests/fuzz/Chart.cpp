/*
 * Reads the input as a chart under a made-up file name. A ContentError ends the run quietly, while
 * a chart that is accepted must have kLaneCount lanes, one first note in total and a valid lane
 * change behind each mighty swipe.
 */
#include "fuzz/Fuzz.h"
#include "performance/chart/ChartReader.h"
#include "platform/base/Error.h"

namespace zarvo {

void Fuzz(std::string_view input) {
  SongInfo song;
  DragCounters counters;
  try {
    ReadChart("Fuzz.csv", input, song, counters);
  } catch (const ContentError&) {
    return;
  }

  int firstNotes = 0;
  for (const BeatInfo& lane : song.beats) {
    for (const BeatData& note : lane.beatDatas) {
      firstNotes += note.isFirstNote;
      if (note.type != Define::NOTE_TYPE::MIGHTY_SWIPE) continue;
      Require(note.linkToAppearLanes >= 0 && note.linkToAppearLanes < std::ssize(song.AppearLanesDataList),
              "a mighty swipe has its change");
    }
  }
  Require(song.beats.size() == kLaneCount && firstNotes == 1, "there are six lanes and one first note");
}

}  // namespace zarvo
