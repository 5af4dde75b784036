#include "performance/chart/ChartReader.h"

#include <deque>
#include <span>
#include <tuple>

#include "core/runtime/TimerConvert.h"
#include "performance/chart/ChartCell.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

using Drag = Define::DRAG_DIRECTION;
using Kind = Define::NOTE_TYPE;
using Fields = std::span<const std::string_view>;
using Notes = std::vector<BeatData*>;

constexpr std::size_t kFirstStatusField = 1 + kLaneCount;
constexpr std::size_t kFieldCount = kFirstStatusField + std::tuple_size_v<CharacterStatuses>;

bool IsHoldHead(const BeatData& note) { return note.isDragHeadNote && note.dragDirection == Drag::DRAG_UP; }

void MarkDualNotes(const Notes& row) {
  for (BeatData* note : row) {
    note->isDualNotes = std::ranges::any_of(row, [note](const BeatData* other) {
      if (other == note || note->isDragTailNote || other->isDragTailNote) return false;
      return (!note->isDragBeat && !other->isDragBeat) || (note->isDragHeadNote && other->isDragHeadNote);
    });
  }
}

// Puts the points of one chain in playing order and numbers them.
void SortDragNote(Notes& points, bool onSide, DragCounters& counters) {
  std::ranges::stable_sort(points, {}, [](const BeatData* point) {
    const bool lateral = point->dragDirection == Drag::DRAG_LEFT || point->dragDirection == Drag::DRAG_RIGHT;
    // Steps to the left that share a row are taken from right to left.
    const int along = point->dragDirection == Drag::DRAG_LEFT ? -point->dragIndex : point->dragIndex;
    return std::tuple(!point->isDragHeadNote, point->isDragTailNote, point->startTime, !lateral, along);
  });

  ++counters.dragNotesGroups;
  for (BeatData* point : points) {
    point->dragNotesGroup = counters.dragNotesGroups;
    point->dragNotesKey = onSide ? counters.dragNotesKeyOnRightSide++ : counters.dragNotesKeyOnLeftSide--;
    point->dragNoteLenght = point == points.back() ? 0 : points.back()->endTime - point->startTime;
    point->isLongBeat = points.size() == 2 && IsHoldHead(*points.front());
  }
}

// Takes a chart's rows as the file has them, from the end of the song to its start. What it cannot
// take in whole it reads as far as it goes, and warns of, naming the file, the row and the field.
class ChartReader {
 public:
  ChartReader(std::string_view file, SongInfo& song, DragCounters& counters)
      : file_(file), song_(song), counters_(counters) {}

  // `row` counts the file's lines from 1.
  void ReadRow(int row, float time, Fields fields) {
    row_ = row;
    if (Contains(fields.back(), "End")) song_.tutorialMarks.push_back(time);
    ReadStatuses(time, fields.subspan(kFirstStatusField));

    AppearLanesData change;
    Notes notes;
    for (int lane = 0; lane < kLaneCount; ++lane) {
      const std::string_view cell = fields[1 + lane];
      if (!IsWholeCell(cell))
        Warn(row_, 1 + lane, fmt::format("the cell \"{}\" is not a note, a lane change or both", cell));
      if (const auto note = ParseLine(lane + 1, cell, time, change)) notes.push_back(&Add(*note, lane));
    }
    MarkDualNotes(notes);
    CloseChains();
    if (!change.AppearLanesList.empty()) AddLaneChange(std::move(change), notes);
  }

  // Turns everything round to playing order. False when there is no note to start with.
  bool SaveBeatData() {
    for (const OpenChain& chain : openChains_) {
      if (!chain.points.empty())
        Warn(chain.first.row, chain.first.field, "this chain point has no head: no \"$\" comes before it");
    }
    for (int lane = 0; lane < kLaneCount; ++lane) {
      std::vector<BeatData> notes(lanes_[lane].rbegin(), lanes_[lane].rend());
      for (std::size_t i = 1; i < notes.size(); ++i) {
        if (IsHoldHead(notes[i - 1]) && notes[i].isDragTailNote)
          notes[i - 1].type = notes[i].type = Kind::LONG;
      }
      song_.beats.push_back({fmt::format("CSV column {}", lane), lane, std::move(notes)});
    }
    for (CharacterStatus& status : song_.charactersStatus) {
      std::ranges::reverse(status.startTime);
      std::ranges::reverse(status.endTime);
    }
    return MarkFirstNote();
  }

 private:
  void ReadStatuses(float time, Fields cells) {
    for (std::size_t column = 0; column < song_.charactersStatus.size(); ++column) {
      const std::string_view cell = cells[column];
      if (cell == "s" || cell == "w") song_.charactersStatus[column].startTime.push_back(time);
      if (cell == "e" || cell == "w") song_.charactersStatus[column].endTime.push_back(time);
      if (!cell.empty() && cell != "s" && cell != "e" && cell != "w") {
        Warn(row_, static_cast<int>(kFirstStatusField + column),
             fmt::format("the status \"{}\" is none of s, e and w", cell));
      }
    }
  }

  BeatData& Add(const BeatData& parsed, int lane) {
    BeatData& note = lanes_[lane].emplace_back(parsed);
    note.ID = lastId_ += 2;
    note.indexAudio = GetAudiosIndexByColor(song_.colors, note.color);
    if (song_.lastBeatTime == 0) song_.lastBeatTime = note.DueTime();
    if (note.isDragBeat) {
      note.dragIndex = lane;
      OpenChain& chain = openChains_[lane >= kLaneCount / 2];
      if (chain.points.empty()) chain.first = {row_, 1 + lane};
      chain.points.push_back(&note);
      chain.tails += note.isDragTailNote;
      if (note.isDragHeadNote) chain.headField = 1 + lane;
    }
    return note;
  }

  // A chain is read from its tail, so the row of its head completes it.
  void CloseChains() {
    for (const bool onSide : {false, true}) {
      OpenChain& chain = openChains_[onSide];
      if (!chain.headField) continue;
      // Its player would miss a point that he cannot reach.
      if (chain.tails != 1) {
        Warn(row_, chain.headField,
             chain.tails == 0 ? "the chain that starts here never ends: no \"@\" comes after it"
                              : fmt::format("the chain that starts here ends {} times", chain.tails));
      }
      SortDragNote(chain.points, onSide, counters_);
      chain = {};
    }
  }

  void Warn(int row, int field, std::string_view what) const {
    Log::Warning("{}: row {}, field {}: {}", file_, row, field, what);
  }

  // The swipes of a row of one or two notes become the mighty swipes that perform its change.
  void AddLaneChange(AppearLanesData change, const Notes& row) {
    const int index = static_cast<int>(song_.AppearLanesDataList.size());
    song_.AppearLanesDataList.push_back(std::move(change));
    if (row.size() > 2) return;

    const int pairKey = row.size() == 2 ? ++pairs_ : -1;
    for (BeatData* note : row) {
      if (note->type != Kind::SWIPE) continue;
      note->type = Kind::MIGHTY_SWIPE;
      note->comboNotesKey = pairKey;
      note->linkToAppearLanes = index;
    }
  }

  bool MarkFirstNote() {
    BeatData* first = nullptr;
    for (BeatInfo& lane : song_.beats) {
      if (lane.beatDatas.empty() || lane.beatDatas.front().isDragTailNote) continue;
      if (!first || lane.beatDatas.front().startTime < first->startTime) first = &lane.beatDatas.front();
    }
    if (!first) return false;
    first->isFirstNote = true;
    song_.firstBeatTime = first->startTime;
    return true;
  }

  // The points of one half of the board since its last head, the latest first.
  struct OpenChain {
    Notes points;
    int tails = 0;
    int headField = 0;  // 0 until the head is read
    struct {
      int row = 0, field = 0;
    } first;  // the cell of its latest point
  };

  std::string_view file_;
  int row_ = 0;
  SongInfo& song_;
  DragCounters& counters_;
  std::array<std::deque<BeatData>, kLaneCount> lanes_;  // a deque leaves its notes where they are
  std::array<OpenChain, 2> openChains_;                 // left, right
  int lastId_ = 0;
  int pairs_ = 0;
};

float RowTime(Fields fields) {
  if (fields.size() < kFieldCount)
    throw std::invalid_argument(fmt::format("{} fields where {} are needed", fields.size(), kFieldCount));
  return TimerConvert::StringToTime(fields.front(), "hh:mm:ss.fff");
}

}  // namespace

void ReadChart(std::string_view file, std::string_view text, SongInfo& song, DragCounters& counters) {
  SongInfo read{song.songName, song.difficultFile, song.audios, song.audiosClip, song.colors};
  ChartReader reader(file, read, counters);

  int row = 0;
  for (std::string_view line : Split(text, '\n')) {
    ++row;
    if (line.empty() || line == "\r") continue;
    if (const std::size_t end = line.rfind('\r'); end != 0) line = line.substr(0, end);

    const std::vector<std::string_view> fields = Split(line, ',');
    try {
      reader.ReadRow(row, RowTime(fields), fields);
    } catch (const std::invalid_argument& error) {
      throw ContentError(fmt::format("{}: row {}", file, row), error.what());
    }
  }
  if (!reader.SaveBeatData()) throw ContentError(file, "the chart has no notes");
  song = std::move(read);
}

}  // namespace zarvo
