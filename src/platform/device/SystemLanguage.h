#pragma once

#include <string_view>

namespace zarvo {

// The language that the device is set to.
enum class SystemLanguage {
  Unknown,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Turkish,
};

// Takes a member's name or a locale such as "de", "pt_BR" or "zh-Hant".
SystemLanguage ParseSystemLanguage(std::string_view text);

}  // namespace zarvo
