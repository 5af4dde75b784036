/*
 * Keeps the latest log lines in a bounded queue and builds the console's text from them. Start
 * hides the panel and, with the cheat switch on, listens to the log; a line travels as a posted
 * job to HandleLog, which stores it and redraws if the panel is open. The filter handlers change a
 * setting and redraw.
 */
#include "services/console/Omnivar.h"

#include "core/define/Switches.h"
#include "platform/engine/Jobs.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void Omnivar::HandleLog(std::string_view logString, std::string_view stackTrace, LogLevel type) {
  // Indexed by the number of the log level, so the order here must follow that enum, and a further
  // level needs an entry.
  constexpr FilterType kKinds[] = {FilterType::Log, FilterType::Warning, FilterType::Error};
  output = logString;
  stack = stackTrace;
  logs.push_back({output, kKinds[static_cast<int>(type)]});
  while (logs.size() > buffer) logs.pop_front();
  // A closed console just collects; SetActive draws what has gathered when it opens.
  if (isActive) ShowLog();
}

void Omnivar::SetActive(bool active) {
  isActive = active;
  for (const auto& child : Object().Children()) child->SetActive(active);
  if (active) ShowLog();
}

void Omnivar::ShowLog() {
  std::string text;
  for (const ConsoleLine& line : logs) {
    if (const auto shown = line.Shown(filterType, tagFilter)) text.append(*shown).append("\n\n");
  }
  logText->SetText(text);
  scrollView->SetValue(0);
}

void Omnivar::OnClearBtnPress() {
  logs.clear();
  ShowLog();
}

void Omnivar::OnFilterTitle(bool on) {
  isFilterTitle = on;
  ShowLog();
}

void Omnivar::OnFilterValue(bool on) {
  isFilterValue = on;
  ShowLog();
}

void Omnivar::OnModifiedTagFilter(std::string_view text) {
  tagFilter = text;
  ShowLog();
}

void Omnivar::OnModifiedBuffer(std::string_view text) {
  // Text that is no number counts as 0 and leaves the size alone. A smaller size trims the queue
  // when the next line arrives.
  if (const std::size_t lines = ParseNumber<std::size_t>(text).value_or(0); lines > 0) buffer = lines;
}

void Omnivar::Describe(Fields& fields) {
  fields.Required("logText", logText);
  fields.Required("scrollView", scrollView);
}

void Omnivar::Expose(Actions& actions) {
  actions("OnAllBtnPress", &Omnivar::OnAllBtnPress);
  actions("OnLogBtnPress", &Omnivar::OnLogBtnPress);
  actions("OnWarningBtnPress", &Omnivar::OnWarningBtnPress);
  actions("OnErrorBtnPress", &Omnivar::OnErrorBtnPress);
  actions("OnClearBtnPress", &Omnivar::OnClearBtnPress);
  actions("OnCloseBtnPress", &Omnivar::OnCloseBtnPress);
  actions("OnFilterTitle", &Omnivar::OnFilterTitle);
  actions("OnFilterValue", &Omnivar::OnFilterValue);
  actions("OnModifiedTagFilter", &Omnivar::OnModifiedTagFilter);
  actions("OnModifiedBuffer", &Omnivar::OnModifiedBuffer);
}

void Omnivar::Start() {
  SetActive(false);
  if (!Define::ENABLE_CHEAT()) return;
  Log::AddListener([self = Handle<Omnivar>(this)](LogLevel level, std::string_view line) {
    // The line is copied for the later job, and the handle lets the job do nothing if the console
    // is gone by then.
    Jobs::Post([self, level, line = std::string(line)] {
      if (self) self->HandleLog(line, "", level);
    });
  });
}

void Omnivar::Filter(FilterType type) {
  filterType = type;
  ShowLog();
}

}  // namespace zarvo
