#pragma once

namespace zarvo {

// The languages as the publishing SDK numbers them.
enum class GameLanguage {
  ENGLISH,
  FRENCH,
  GERMAN,
  ITALIAN,
  SPANISH,
  PORTUGUESE,
  JAPANESE,
  KOREAN,
  RUSSIAN,
  TURKISH,
  ARABIC,
  CHINESE_TRADITIONAL,
  CHINESE_SIMPLIFIED,
  THAI,
  INDONESIAN,
};

}  // namespace zarvo
