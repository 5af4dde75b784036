#pragma once

#include <string>
#include <string_view>

namespace zarvo::ThaiFontAdjuster {

// Replaces the marks that would collide with a letter's ascender or tail, or float too high, by the
// shifted glyphs that Thai fonts carry at U+F700 to U+F71A.
std::string Adjust(std::string_view text);

bool IsThaiString(std::string_view text);

}  // namespace zarvo::ThaiFontAdjuster
