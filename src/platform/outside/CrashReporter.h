#pragma once

#include <exception>
#include <string>

namespace zarvo {

// Takes the errors that escape a frame, which the game survives. The stand-in notes them in
// `crashes.log` in the data folder.
class CrashReporter {
 public:
  // An error that comes again and again is recorded once.
  static void Record(const std::exception& error);

 private:
  std::string last_;
};

}  // namespace zarvo
