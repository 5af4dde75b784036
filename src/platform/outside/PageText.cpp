/*
 * Turns HTML into text in a single pass, without building a tree. The reader consumes its input
 * from the front, one tag or character at a time. Most tags write nothing themselves but leave a
 * gap and a prefix pending, which the next visible piece puts before itself.
 */
#include "platform/outside/PageText.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/base/Strings.h"

namespace zarvo {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kEntities = {{
    {"&amp;", "&"},
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&quot;", "\""},
    {"&#39;", "'"},
    {"&nbsp;", "\u00A0"},
    {"&copy;", "©"},
}};

bool IsHeading(std::string_view name) {
  return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

class PageReader {
 public:
  PageReader(std::string_view html, std::string_view headingTag) : rest_(html), headingTag_(headingTag) {}

  std::string Read() {
    while (!rest_.empty()) rest_.front() == '<' ? ReadTag() : ReadCharacter();
    return text_;
  }

 private:
  void SkipPast(std::string_view end) {
    // Without the end mark all the rest is dropped, so an unclosed comment ends the reading.
    const std::size_t at = rest_.find(end);
    rest_.remove_prefix(at == rest_.npos ? rest_.size() : at + end.size());
  }

  // A gap is written only when more text follows, and the widest of several counts.
  void AskForGap(std::string_view gap) {
    // Length ranks the gaps, but a space and a line break are equally long, so a space is replaced
    // by a test of its own.
    if (gap_.empty() || gap_ == " " || gap.size() > gap_.size()) gap_ = gap;
  }

  void Write(std::string_view piece) {
    text_.append(text_.empty() ? "" : gap_).append(std::exchange(prefix_, {})).append(piece);
    gap_ = {};
  }

  void ReadTag() {
    if (rest_.starts_with("<!--")) return SkipPast("-->");
    const bool closing = rest_.starts_with("</");
    rest_.remove_prefix(closing ? 2 : 1);
    const std::string spelt(rest_.substr(0, rest_.find_first_of(" \t\r\n/>")));
    const std::string name = ToLower(spelt);
    SkipPast(">");

    if (!closing && (name == "head" || name == "script" || name == "style"))
      return SkipPast("</" + spelt + ">");
    // A prefix still pending means that the heading had no text and its opening tag was never
    // written, so no closing tag may follow. Appending directly leaves a pending gap outside the
    // colour: "<h1>A</h1><p>B</p>" gives the heading tag, "A</color>", a blank line and "B".
    if (IsHeading(name) && closing && prefix_.empty()) text_ += "</color>";
    if (IsHeading(name)) prefix_ = closing ? "" : headingTag_;
    if (name == "li") prefix_ = closing ? "" : "• ";
    if (name == "br" || name == "li") AskForGap("\n");
    if (IsHeading(name) || name == "p" || name == "div" || name == "ul") AskForGap("\n\n");
  }

  void ReadCharacter() {
    const auto entity =
        std::ranges::find_if(kEntities, [this](auto pair) { return rest_.starts_with(pair.first); });
    const bool known = entity != kEntities.end();
    // An entity that is not in the table stays as it is spelt, beginning with its "&". A no-break
    // space is written as text and does not merge into a gap.
    const std::string_view piece = known ? entity->second : rest_.substr(0, 1);
    rest_.remove_prefix(known ? entity->first.size() : 1);
    Contains(" \t\r\n", piece) ? AskForGap(" ") : Write(piece);
  }

  // These views do not own their text, so the page and the heading tag must outlive the reader.
  std::string_view rest_;
  std::string_view headingTag_;
  std::string text_;
  std::string_view gap_;
  std::string_view prefix_;
};

}  // namespace

std::string PageText(std::string_view html, std::string_view headingTag) {
  return PageReader(html, headingTag).Read();
}

}  // namespace zarvo
