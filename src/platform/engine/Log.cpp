/*
 * Prints each line that the settings let through and hands every line to the listeners, all under
 * one mutex so that threads take turns.
 */
#include "platform/engine/Log.h"

#include <cstdio>

#include "platform/engine/Global.h"

namespace zarvo {
namespace {

void Print(LogLevel level, std::string_view line) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
               line.data());
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  // Without an engine Global<Log>() would throw, so the line is printed with no filter or
  // listeners.
  if (!Globals::Exist()) return Print(level, line);
  Log& log = Global<Log>();
  const std::scoped_lock lock(log.mutex_);
  if (log.enabled_ || level >= log.quietLevel_) Print(level, line);
  // Listeners run with the mutex held; one that logged would lock it a second time.
  for (const Listener& listener : log.listeners_) listener(level, line);
}

void Log::SetEnabled(bool enabled) {
  Log& log = Global<Log>();
  const std::scoped_lock lock(log.mutex_);
  log.enabled_ = enabled;
}

void Log::SetQuietLevel(LogLevel least) {
  Log& log = Global<Log>();
  const std::scoped_lock lock(log.mutex_);
  log.quietLevel_ = least;
}

void Log::AddListener(Listener listener) {
  Log& log = Global<Log>();
  const std::scoped_lock lock(log.mutex_);
  log.listeners_.push_back(std::move(listener));
}

}  // namespace zarvo
