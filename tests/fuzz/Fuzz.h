#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

// Included by a fuzz target's one source file, which defines Fuzz; see docs/fuzzing.md.
namespace zarvo {

// Catches what the code under test may throw for bad input. Any other exception is a finding.
void Fuzz(std::string_view input);

inline void Require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

}  // namespace zarvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zarvo::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
