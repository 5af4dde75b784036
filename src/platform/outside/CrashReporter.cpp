/*
 * Logs an error and adds it to a journal with the time and version, unless its message equals the
 * last one.
 */
#include "platform/outside/CrashReporter.h"

#include <utility>

#include "platform/device/Device.h"
#include "platform/engine/Global.h"
#include "platform/engine/Log.h"
#include "platform/outside/DataFolder.h"

namespace zarvo {

void CrashReporter::Record(const std::exception& error) {
  // The exchange stores the new message while comparing the old, so A, A, B, A is recorded three
  // times.
  if (std::exchange(Global<CrashReporter>().last_, error.what()) == error.what()) return;
  Log::Error("{}", error.what());
  DataFolder::AppendLine("crashes.log", fmt::format("{} {} {}", Device::Now().time_since_epoch().count(),
                                                    Device::Version(), error.what()));
}

}  // namespace zarvo
