#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Strings.h"

namespace zarvo {

// A line of a script that cannot be understood or cannot be done.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What is left of a line, taken word by word. Taking what is not there throws DriveError.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(Trim(line)) {}

  bool Empty() const { return rest_.empty(); }
  std::string_view Next();
  // All that is left, with its inner blanks.
  std::string_view Rest();
  // Finite.
  double Number();
  int Integer();
  // Throws when something is left.
  void End() const;

 private:
  std::string_view rest_;
};

}  // namespace zarvo
