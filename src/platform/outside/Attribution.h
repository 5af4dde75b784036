#pragma once

#include <string_view>

namespace zarvo {

// The service that hears how an installation came about. The stand-in notes each event in
// `attribution.log` in the data folder.
class Attribution {
 public:
  static void Start();
  // Dropped before Start.
  static void TrackEvent(std::string_view token);

 private:
  bool started_ = false;
};

}  // namespace zarvo
