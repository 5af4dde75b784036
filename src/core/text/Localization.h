#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/define/Flow.h"
#include "core/define/Performance.h"
#include "platform/base/Strings.h"
#include "platform/scene/Handle.h"

namespace zarvo {

// The texts of the chosen language, by key.
class Localization final : public Living {
 public:
  static Localization& Instance();

  // Takes the language of the settings, which must have been read, or else the device's.
  void Init();
  // Loads the texts and fonts and saves the choice. With `isReload` the labels on screen follow.
  void SetLanguage(Language language, bool isReload = true);
  // A language whose file is missing is logged and reads as English.
  void ReLoadData(Language language);
  void UpdateAllText();

  // Empty before Init, and the key itself when there is no such text.
  std::string GetString(std::string_view key) const;
  // The same with the number in place of every "%d".
  std::string GetString(std::string_view key, int number) const;
  // The same for "%d1" and "%d2".
  std::string GetString(std::string_view key, int first, int second) const;
  // Empty for GAME_MODE::NONE.
  std::string GetDifficultyName(Define::GAME_MODE mode) const;
  std::string GetLocalizeNumber(int number) const;

  Language GetCurrentLanguage() const { return usedLanguage; }
  static Language GetLanguageIDFromSystemLanguage();

 private:
  Language usedLanguage = Language::English;
  std::optional<StringMap<std::string>> localizedText;
};

// A request to change the language, which Localization obeys from its Init on.
namespace LocalizationEvents {

// The handler lasts as long as its owner.
void AddHandler(const Living& owner, std::function<void(Language)> handler);
void RemoveHandlers(const Living& owner);
void CallChangeLanguage(Language language);

}  // namespace LocalizationEvents
}  // namespace zarvo
