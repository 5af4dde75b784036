/*
 * Turns the text of one chart cell into a note and, independently of it, a lane change. The parser
 * and the whole-cell check prepare the text alike and share one left-to-right reader, so they
 * agree on the symbols found. Only the check looks at what was left unread. A malformed cell
 * raises no error here; the parser just takes less from it.
 */
#include "performance/chart/ChartCell.h"

#include "platform/base/Strings.h"

namespace zarvo {
namespace {

using Drag = Define::DRAG_DIRECTION;
using Kind = Define::NOTE_TYPE;
using Swipe = Define::INPUT_STATUS;

struct NoteSymbol {
  char symbol;
  Kind kind;
  Swipe swipe = Swipe::NONE;
  Drag drag = Drag::NONE;
};

constexpr NoteSymbol kNoteSymbols[] = {
    {'x', Kind::SHORT},
    {'u', Kind::SWIPE, Swipe::SWIPE_UP},
    {'d', Kind::SWIPE, Swipe::SWIPE_DOWN},
    {'l', Kind::SWIPE, Swipe::SWIPE_LEFT},
    {'r', Kind::SWIPE, Swipe::SWIPE_RIGHT},
    {'<', Kind::DRAG, Swipe::NONE, Drag::DRAG_LEFT},
    {'>', Kind::DRAG, Swipe::NONE, Drag::DRAG_RIGHT},
    {'^', Kind::DRAG, Swipe::NONE, Drag::DRAG_UP},
    {'@', Kind::DRAG, Swipe::NONE, Drag::DRAG_END},
};

// Removes and returns the first character if it is one of `symbols`; 0 otherwise.
char Take(std::string_view& text, std::string_view symbols) {
  if (text.empty() || symbols.find(text.front()) == symbols.npos) return 0;
  const char taken = text.front();
  text.remove_prefix(1);
  return taken;
}

// The four optional groups of a cell, each 0 when absent. Reading stops at the first character that
// fits no group.
struct CellSymbols {
  char change = 0, mark = 0, note = 0, digit = 0;
  std::string_view unread;
};

// The order of the groups is fixed: "#$^2" fills all four, while "x12" leaves "2" unread and "x#"
// leaves "#".
CellSymbols ReadSymbols(std::string_view lowered) {
  CellSymbols symbols;
  symbols.change = Take(lowered, "*#");
  symbols.mark = Take(lowered, "&$");
  // Any letter is consumed here, even one that the table lacks: "q1" gives note 'q' and digit '1',
  // and FindNote then turns it down.
  symbols.note = Take(lowered, "abcdefghijklmnopqrstuvwxyz<^>@");
  symbols.digit = Take(lowered, "0123456789");
  // This views the caller's string, which must outlive the result.
  symbols.unread = lowered;
  return symbols;
}

const NoteSymbol* FindNote(char symbol) {
  const NoteSymbol* note = std::ranges::find(kNoteSymbols, symbol, &NoteSymbol::symbol);
  return note == std::end(kNoteSymbols) ? nullptr : note;
}

}  // namespace

std::optional<BeatData> ParseLine(int column, std::string_view cell, float time, AppearLanesData& change) {
  const std::string lowered = ToLower(Trim(cell));
  const CellSymbols symbols = ReadSymbols(lowered);

  // The change is stored before the note is looked up, so a lone "#" in column 3 adds 3, and "*"
  // adds -3, though no note is returned.
  if (symbols.change) change.AppearLanesList.push_back(symbols.change == '#' ? column : -column);
  const NoteSymbol* note = FindNote(symbols.note);
  if (!note) return std::nullopt;

  if (note->kind == Kind::SWIPE) change.linkToNote = true;
  // A row's time fills one end of the note: at 12.5 an "@" gets start -1 and end 12.5, an "x" the
  // reverse, and DueTime gives 12.5 for both.
  const bool isTail = note->drag == Drag::DRAG_END;
  return BeatData{.type = note->kind,
                  .startTime = isTail ? BeatData::kNoTime : time,
                  .endTime = isTail ? time : BeatData::kNoTime,
                  .color = ParseColor(std::string_view(&symbols.digit, symbols.digit ? 1 : 0)),
                  .swipe = note->swipe,
                  .swipeAnyPlane = symbols.mark == '&',
                  .isDragBeat = note->kind == Kind::DRAG || symbols.mark == '$',
                  .isDragHeadNote = symbols.mark == '$',
                  .isDragTailNote = isTail,
                  .dragDirection = note->drag};
}

bool IsWholeCell(std::string_view cell) {
  const std::string lowered = ToLower(Trim(cell));
  const CellSymbols symbols = ReadSymbols(lowered);
  if (!symbols.unread.empty()) return false;
  // Without a note from the table, only a change or nothing at all may stand: "#" and "" pass,
  // "#2" and "$" fail.
  return FindNote(symbols.note) || (!symbols.mark && !symbols.note && !symbols.digit);
}

Define::COLORS ParseColor(std::string_view digit) {
  // A missing digit, 0 and 5 to 9 all end up as GRAY.
  const bool isMember = digit.size() == 1 && digit[0] >= '1' && digit[0] <= '4';
  return isMember ? static_cast<Define::COLORS>(digit[0] - '0') : Define::COLORS::GRAY;
}

int GetAudiosIndexByColor(std::span<const Define::COLORS> stemColors, Define::COLORS color) {
  return static_cast<int>(std::ranges::find(stemColors, color) - stemColors.begin());
}

}  // namespace zarvo
