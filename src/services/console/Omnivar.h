#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/scene/Component.h"
#include "services/console/ConsoleLine.h"

namespace zarvo {

class ScrollView;
class Text;

// The developers' log console; its children are its panel. With the debug switch on, it hears the
// engine's log.
class Omnivar final : public Component {
 public:
  void HandleLog(std::string_view logString, std::string_view stackTrace, LogLevel type);
  void SetActive(bool active);
  bool IsActive() const { return isActive; }
  void ShowLog();

  void OnAllBtnPress() { Filter(FilterType::All); }
  void OnLogBtnPress() { Filter(FilterType::Log); }
  void OnWarningBtnPress() { Filter(FilterType::Warning); }
  void OnErrorBtnPress() { Filter(FilterType::Error); }
  void OnClearBtnPress();
  void OnCloseBtnPress() { SetActive(false); }
  void OnFilterTitle(bool on);
  void OnFilterValue(bool on);
  void OnModifiedTagFilter(std::string_view text);
  // Anything but a positive whole number is ignored.
  void OnModifiedBuffer(std::string_view text);

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void Start() override;

 private:
  void Filter(FilterType type);

  Handle<Text> logText;
  Handle<ScrollView> scrollView;

  std::deque<ConsoleLine> logs;  // oldest first
  std::string output, stack;     // of the latest line
  std::size_t buffer = 300;
  FilterType filterType = FilterType::All;
  std::string tagFilter;
  bool isFilterTitle = true;
  bool isFilterValue = true;
  bool isActive = false;
};

}  // namespace zarvo
