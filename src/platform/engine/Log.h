#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace zarvo {

enum class LogLevel { Info, Warning, Error };

// The engine's log, written to standard error. Any thread may write to it.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogLevel level, std::string_view line);

  // While switched off, only lines of the quiet level and above are printed: errors, unless a tool
  // that plays the game asks for its warnings too.
  static void SetEnabled(bool enabled);
  static void SetQuietLevel(LogLevel least);
  // A listener gets every line, printed or not, on the thread that wrote it. It must not log.
  static void AddListener(Listener listener);

 private:
  std::mutex mutex_;
  bool enabled_ = true;
  LogLevel quietLevel_ = LogLevel::Error;
  std::vector<Listener> listeners_;
};

}  // namespace zarvo
