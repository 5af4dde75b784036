#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/define/Flow.h"

namespace zarvo {

struct TextEntry {
  std::string key;
  std::string text;
};

// The entries of a language's file, in order and ready to be shown; see docs/content/texts.md.
std::vector<TextEntry> ReadTextFile(std::string_view file, Language language);

// The texts of reminders, which the system draws with its own fonts.
bool IsLocalPushText(std::string_view key);

// The number with its digits grouped as that language has it.
std::string GroupDigits(int number, Language language);

}  // namespace zarvo
