/*
 * Holds the texts of one language and carries out a change of language. Both Init and the change
 * event go through SetLanguage, which loads texts and fonts, refreshes the labels if asked, and
 * saves the choice. Lookups read the loaded map and fall back to the key.
 */
#include "core/text/Localization.h"

#include "core/profile/ProfileMgr.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizationText.h"
#include "core/text/TextFile.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

// Reached through Global, so that adding, removing and calling all act on one event.
struct Events {
  Event LOCALIZATION_SET_LANGUAGE;
};

std::string FileOf(Language language) { return fmt::format("Localizations/{}.txt", EnumName(language)); }

}  // namespace

Localization& Localization::Instance() { return Global<Localization>(); }

void Localization::Init() {
  const Language stored = ProfileMgr::Instance().Language();
  // No labels are refreshed here; they fetch their text themselves when they are enabled.
  SetLanguage(stored != Language::NONE ? stored : GetLanguageIDFromSystemLanguage(), /*isReload=*/false);
  // Removing first keeps a repeated Init from leaving two handlers, which would load and save
  // twice for each request.
  LocalizationEvents::RemoveHandlers(*this);
  LocalizationEvents::AddHandler(*this, [this](Language language) { SetLanguage(language); });
}

void Localization::SetLanguage(Language language, bool isReload) {
  // Remains the requested language even if its file is missing and English texts are loaded, so
  // digit grouping and the saved setting still follow the request.
  usedLanguage = language;
  ReLoadData(language);
  if (FontManager* fonts = FontManager::Instance()) fonts->LoadFont(language);
  // Comes after the texts and fonts, because each label reads both at once.
  if (isReload) UpdateAllText();

  ProfileMgr& profile = ProfileMgr::Instance();
  profile.SetLanguage(language);
  profile.SaveSetting();
}

void Localization::ReLoadData(Language language) {
  // Starts from an empty map, so no text of the previous language survives. From here on an
  // unknown key gives the key itself and no longer an empty string.
  localizedText.emplace();
  if (!Resources::Exists(FileOf(language))) {
    Log::Error("[Localization] Missing language pack {}", EnumName(language));
    // The test for English ends the recursion. If that file is missing too, the map stays empty
    // and labels show their keys.
    if (language != Language::English) ReLoadData(Language::English);
    return;
  }
  for (TextEntry& entry : ReadTextFile(Resources::Read(FileOf(language)).bytes, language)) {
    // On a duplicate key try_emplace changes nothing, and the key is passed as a copy, so it can
    // still be logged.
    if (!localizedText->try_emplace(entry.key, std::move(entry.text)).second) {
      Log::Warning("{}: {} is given twice; the first counts", FileOf(language), entry.key);
    }
  }
}

void Localization::UpdateAllText() {
  // Inactive labels can be passed over, since OnEnable updates them when they appear.
  WorldRoot().ForEach<LocalizationText>([](LocalizationText& label) { label.UpdateText(); },
                                        /*activeChildrenOnly=*/true);
}

std::string Localization::GetString(std::string_view key) const {
  if (!localizedText) return "";
  const auto found = localizedText->find(key);
  return found != localizedText->end() ? found->second : std::string(key);
}

std::string Localization::GetString(std::string_view key, int number) const {
  return ReplaceAll(GetString(key), "%d", std::to_string(number));
}

std::string Localization::GetString(std::string_view key, int first, int second) const {
  // With 3 and 10, "%d1 of %d2" becomes "3 of 10". The digits put in first cannot form a new
  // "%d2".
  return ReplaceAll(ReplaceAll(GetString(key), "%d1", std::to_string(first)), "%d2", std::to_string(second));
}

std::string Localization::GetDifficultyName(Define::GAME_MODE mode) const {
  constexpr std::array<std::string_view, 3> kKeys = {"STR_EASY", "STR_MEDIUM", "STR_HARD"};
  return Index(mode) < kKeys.size() ? GetString(kKeys[Index(mode)]) : "";
}

std::string Localization::GetLocalizeNumber(int number) const { return GroupDigits(number, usedLanguage); }

Language Localization::GetLanguageIDFromSystemLanguage() {
  const SystemLanguage system = Device::Facts().language;
  // Plain Chinese does not say which script, so it is settled as Simplified before the match by
  // name; names without a counterpart become English.
  if (system == SystemLanguage::Chinese) return Language::ChineseSimplified;
  // The two enums spell their languages alike.
  return EnumFromName<Language>(EnumName(system)).value_or(Language::English);
}

namespace LocalizationEvents {

void AddHandler(const Living& owner, std::function<void(Language)> handler) {
  Global<Events>().LOCALIZATION_SET_LANGUAGE.AddAction(
      owner, [handler = std::move(handler)](const Argument& language) { handler(language.As<Language>()); });
}

void RemoveHandlers(const Living& owner) { Global<Events>().LOCALIZATION_SET_LANGUAGE.Remove(owner); }

// The language travels as its name, which the wrapper made in AddHandler turns back into a
// Language.
void CallChangeLanguage(Language language) { Global<Events>().LOCALIZATION_SET_LANGUAGE(EnumName(language)); }

}  // namespace LocalizationEvents
}  // namespace zarvo
