/*
 * Runs the language picker: it builds one button per language, marks the chosen one and applies a
 * click. Opening the screen refreshes the pictures and the mark and allows one click. That click
 * changes the language through Localization and closes the screen after a short delay.
 */
#include "core/text/UI_Languages.h"

#include "core/profile/ProfileMgr.h"
#include "core/sprites/SpriteManager.h"
#include "core/text/Localization.h"
#include "platform/scene/Templates.h"
#include "platform/ui/controls/Button.h"

namespace zarvo {
namespace {

// The wait between a choice and the closing of the screen, during which further clicks are
// ignored.
constexpr float kCloseDelay = 0.4f;

// By Language.
constexpr std::array<std::string_view, kLanguageCount> ARRAY_LANGUAGE_IN_ENGLISH = {
    "English",
    "French",
    "German",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Portuguese-BR",
    "Russian",
    "Simplified Chinese",
    "Spanish",
    "Thai",
    "Traditional Chinese",
    "Turkish",
};
// Also in the order of Language, as buttons, names and ids are matched by index alone. A missing
// last entry would still compile and leave an empty id.
constexpr std::array<std::string_view, kLanguageCount> ARRAY_LANG_SPRITE_ID = {
    "EN", "FR", "GE", "IND", "IT", "JP", "KR", "PT", "RU", "SC", "SP", "TH", "TC", "TUR",
};

}  // namespace

void UI_Languages::Describe(Fields& fields) {
  fields("root", root_);
  fields.Required("transLangGroup", transLangGroup);
  fields.Required("buttonTemplate", buttonTemplate_);
}

void UI_Languages::OnEnable() {
  // The buttons are made on the first opening and reused afterwards.
  if (buttons_.empty()) MakeButtons();
  // The pictures come with the menus, which may be later than the first opening.
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->SetSpriteLang(SpriteManager::Instance().GetLanguageSprite(ARRAY_LANG_SPRITE_ID[i]));
  }
  ShowChoice(ProfileMgr::Instance().Language());
  isClickButton = true;
}

void UI_Languages::SetLanguages(Language newLang) {
  // The first click takes the flag and later ones return here, until OnEnable sets it again.
  if (!std::exchange(isClickButton, false)) return;
  ShowChoice(newLang);
  Localization::Instance().SetLanguage(newLang);
  After(kCloseDelay, [this] { HideLanguageScreen(); });
}

// Adds the buttons in the order of Language, so that buttons_[i] belongs to language i, which
// OnEnable and ShowChoice rely on.
void UI_Languages::MakeButtons() {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    UIButtonLang& button = Instantiate(*buttonTemplate_, transLangGroup);
    button.Object().SetName(EnumName(language));
    button.SetTextLang(ARRAY_LANGUAGE_IN_ENGLISH[Index(language)]);
    Handle(button.Object().GetInChildren<Button>())->onClick.Add(*this, [this, language] {
      SetLanguages(language);
    });
    buttons_.emplace_back(&button);
  }
}

void UI_Languages::ShowChoice(Language chosen) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    // Tested before English, so that English gets the selected look when it is the choice.
    if (i == Index(chosen)) {
      buttons_[i]->SetSelected();
    } else if (i == Index(Language::English)) {
      buttons_[i]->SetUnselectedLangEN();
    } else {
      buttons_[i]->SetUnselected();
    }
  }
}

}  // namespace zarvo
