/*
 * Turns a text for the device's language into a SystemLanguage: the enum's own names are tried
 * first, then a table of locale prefixes, and a text that fits neither gives Unknown.
 */
#include "platform/device/SystemLanguage.h"

#include "platform/base/Names.h"
#include "platform/base/Strings.h"

namespace zarvo {

SystemLanguage ParseSystemLanguage(std::string_view text) {
  using enum SystemLanguage;
  // The first match wins, so a language's variants come before it.
  static constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
      {"zh-hans", ChineseSimplified},
      {"zh-cn", ChineseSimplified},
      {"zh-sg", ChineseSimplified},
      {"zh-hant", ChineseTraditional},
      {"zh-tw", ChineseTraditional},
      {"zh-hk", ChineseTraditional},
      {"zh-mo", ChineseTraditional},
      {"zh", Chinese},
      {"en", English},
      {"fr", French},
      {"de", German},
      {"id", Indonesian},
      {"it", Italian},
      {"ja", Japanese},
      {"ko", Korean},
      {"pt", Portuguese},
      {"ru", Russian},
      {"es", Spanish},
      {"th", Thai},
      {"tr", Turkish},
  };

  if (const auto named = EnumFromName<SystemLanguage>(text)) return *named;
  // The added '-' gives a bare code the same ending as a longer one: "pt_BR" becomes "pt-br-" and
  // matches "pt", while "eng" becomes "eng-" and misses "en", which is followed by 'g'.
  const std::string locale = ReplaceAll(ToLower(text), "_", "-") + '-';
  for (const auto& [prefix, language] : kLocales) {
    if (locale.starts_with(prefix) && locale[prefix.size()] == '-') return language;
  }
  return Unknown;
}

}  // namespace zarvo
