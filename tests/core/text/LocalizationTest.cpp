/*
 * Checks how the game picks a language at its start, how labels change text and font when it is
 * switched, and what is read when a language has no file. The fixture loads a canvas with a
 * FontManager and two labels, and tests add their own resources over the packaged ones. The last
 * two tests check data instead: names in the catalogue need an English text, and each packaged
 * language file is compared with English and with its own fonts.
 */
#include <map>
#include <regex>
#include <set>

#include <fmt/core.h>

#include "core/CoreComponents.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "core/sprites/SpriteManager.h"
#include "core/text/FontManager.h"
#include "core/text/Localization.h"
#include "core/text/TextFile.h"
#include "platform/text/Font.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "support/UiTest.h"

namespace zarvo {
namespace {

using testing::Contains;

class LocalizationTest : public UiTest {
 protected:
  static Localization& Texts() { return Localization::Instance(); }

  // The name of an object serves as its text key, so the first label shows the text of STR_EASY.
  // Filled has isUpdateLoc off, so a switch changes its font but leaves its text. The extra JSON
  // goes straight after the last object and must therefore begin with a comma.
  void LoadLabels(const std::string& more = "") {
    AddCoreComponents(Global<ComponentTypes>());
    LoadCanvas(R"({"FontManager": {"fontBoldEN": "$fontBold", "fontItalicEN": "$fontItalic"}},
        {"name": "STR_EASY", "Text": {}, "LocalizationText": {"font": "ITALIC"}},
        {"name": "Filled", "Text": {"text": "12"}, "LocalizationText": {"isUpdateLoc": false}})" +
               more);
  }
};

TEST_F(LocalizationTest, TheFirstStartFixesTheDevicesLanguage) {
  const std::pair<const char*, Language> cases[] = {{"zh", Language::ChineseSimplified},
                                                    {"zh-Hant", Language::ChineseTraditional},
                                                    {"pl", Language::English},
                                                    {"tr", Language::Turkish}};
  for (const auto& [locale, language] : cases) {
    options.settings["language"] = locale;
    Relaunch();
    EXPECT_EQ(Localization::GetLanguageIDFromSystemLanguage(), language) << locale;
  }
  // Until Init has read the texts a key gives an empty string; after it, an unknown key gives the
  // key itself.
  EXPECT_EQ(Texts().GetString("STR_EASY"), "");
  Texts().Init();
  EXPECT_EQ(Texts().GetString("STR_UNKNOWN"), "STR_UNKNOWN");

  // Init ran above while the device was set to Turkish, and that choice now outranks the device's
  // German.
  options.settings["language"] = "de";
  Relaunch();
  ProfileMgr::Instance().InitSettings();
  Texts().Init();
  EXPECT_EQ(Texts().GetCurrentLanguage(), Language::Turkish);
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndTheOldFontsAreLetGo) {
  // Of two entries with one key the first counts, so the label must not show "twice".
  WriteResource("Localizations/Japanese.txt", "STR_EASY=かんたん\nSTR_EASY=twice\n");
  Texts().Init();
  LoadLabels();
  const Text& label = The<Text>("STR_EASY");
  const Asset<Font> latin = label.GetFont();
  EXPECT_EQ(label.GetText(), "Easy");
  EXPECT_FALSE(FontManager::Instance()->IsChangeFont(Language::French));

  LocalizationEvents::CallChangeLanguage(Language::Japanese);
  EXPECT_EQ(label.GetText(), "かんたん");
  EXPECT_EQ(label.GetFont(), Resources::Load<Font>("Fonts & Materials/NotoSansJP-Medium SDF"));
  EXPECT_EQ(The<Text>("Filled").GetText(), "12");
  // A weak pointer, so that the test itself does not keep the Japanese font alive. It expires
  // below only if the labels, the manager and the resources have all dropped the font after the
  // switch back to English.
  const std::weak_ptr<const Font> japanese = The<Text>("Filled").GetFont();
  EXPECT_EQ(japanese.lock(), Resources::Load<Font>("Fonts & Materials/NotoSansJP-Bold SDF"));

  Texts().SetLanguage(Language::English);
  EXPECT_EQ(label.GetFont(), latin);
  EXPECT_TRUE(japanese.expired());
}

TEST_F(LocalizationTest, ALanguageWithoutAFileIsLoggedAndReadsAsEnglish) {
  WriteResource("Localizations/English.txt", "STR_EASY=Easy\n");
  // Without this folder the English file just written is the one language pack left, so Thai has
  // none.
  options.contentFolders.pop_back();
  Relaunch();
  Texts().SetLanguage(Language::Thai);
  EXPECT_THAT(log, Contains("[Localization] Missing language pack Thai"));
  EXPECT_EQ(Texts().GetString("STR_EASY"), "Easy");
  EXPECT_EQ(ProfileMgr::Instance().Language(), Language::Thai);
}

TEST_F(LocalizationTest, ThePickerTakesOneChoiceAndCloses) {
  WriteResource(
      "Choice.json",
      R"({"Button": {}, "UIButtonLang": {"objectLangUnselected": "Off", "objectLangENUnselected": "OffEN",
      "objectLangSelected": "On", "textLangUnselected": "Off", "imgLangNative": "OffEN", "imgLangNativeSelected": "On"},
      "children": [{"name": "Off", "Text": {}}, {"name": "OffEN", "Image": {}}, {"name": "On", "Image": {}}]})");
  Texts().Init();
  SpriteManager::Instance().LoadLanguageSprite();
  LoadLabels(R"(, {"name": "Picker", "UI_Languages": {"transLangGroup": ".", "buttonTemplate": "@Choice"}})");
  SceneObject& picker = *WorldRoot().Find("Picker");
  EXPECT_TRUE(picker.Find("English/On")->IsActive());
  EXPECT_EQ(The<Text>("Portuguese/Off").GetText(), "Portuguese-BR");
  picker.ForEach<Image>([](const Image& nativeName) { EXPECT_TRUE(nativeName.sprite); });

  // Both clicks come before the picker has closed: the first one counts and the second is dropped.
  // After the picker is shown again, it takes a choice once more.
  The<Button>("German").onClick();
  The<Button>("Thai").onClick();
  EXPECT_EQ(Texts().GetCurrentLanguage(), Language::German);
  EXPECT_TRUE(picker.Find("German/On")->IsActive());
  EXPECT_TRUE(picker.Find("English/OffEN")->IsActive());
  RunFor(0.5);
  EXPECT_FALSE(picker.IsActive());

  picker.SetActive(true);
  The<Button>("Thai").onClick();
  EXPECT_EQ(Texts().GetCurrentLanguage(), Language::Thai);
  // Showing the picker a second time must not add a second set of buttons.
  EXPECT_EQ(picker.Children().size(), 14);
}

TEST_F(LocalizationTest, EveryNameInTheCatalogueHasAnEnglishText) {
  Database::LoadData();
  Texts().Init();
  std::vector<std::string> keys;
  for (const auto& venue : Database::GetConcertVenues())
    keys.insert(keys.end(), {venue.stadium, venue.venueCity, venue.tour});
  for (const auto& song : Database::GetSongInVenues()) keys.push_back(song.songName);
  for (const auto& page : Database::GetListArchive()) keys.insert(keys.end(), {page.STR_ID, page.YEAR});
  for (const auto& section : Database::GetListArchiveInfo()) keys.push_back(section.STR_ID);
  for (const auto& fact : Database::GetListArchiveFact())
    keys.insert(keys.end(), {fact.STR_ID, fact.STR_ID_CONTENT});
  for (int number = 1; number <= 10; ++number) keys.push_back(fmt::format("STR_ACHIEVEMENT_{}", number));
  // GetString gives back the key when it has no text, so a result equal to the key means a missing
  // entry.
  for (const std::string& key : keys) EXPECT_NE(Texts().GetString(key), key);
}

// What a text asks of the code that fills it in, and whether its colour tags close.
struct TextShape {
  // Counts matter but order does not: "%d of %s" matches "%s: %d", while "%d" does not match "%d
  // %d".
  std::multiset<std::string> placeholders;
  bool tagsBalanced = true;

  explicit TextShape(const std::string& text) {
    static const std::regex kPart(R"(%d[12]?|%s|<color=[^>]*>|</color>)");
    int open = 0;
    for (auto part = std::sregex_iterator(text.begin(), text.end(), kPart); part != std::sregex_iterator();
         ++part) {
      const std::string found = part->str();
      if (found.starts_with('%')) {
        placeholders.insert(found);
      } else {
        open += found.starts_with("</") ? -1 : 1;
        // Checked at each tag because the final count alone would miss a wrong order: a closing
        // tag followed by an opening one goes to -1 and back to 0.
        tagsBalanced = tagsBalanced && open >= 0;
      }
    }
    tagsBalanced = tagsBalanced && open == 0;
  }
};

TEST_F(LocalizationTest, EveryPackagedFileHasEnglishsKeysAndPlaceholdersAndFontsForAllItsCharacters) {
  LoadLabels();
  const std::vector<std::string> names = Resources::List("Localizations");
  ASSERT_THAT(names, Contains("English"));
  std::map<std::string, std::string> english;
  for (auto& [key, text] :
       ReadTextFile(Resources::Read("Localizations/English.txt").bytes, Language::English))
    english.try_emplace(key, text);

  for (const std::string& name : names) {
    const Language language = EnumFromName<Language>(name).value();
    const std::string file = Resources::Read("Localizations/" + name + ".txt").bytes;
    // The reader drops a last entry without a line feed, so the end of the file matters.
    EXPECT_TRUE(file.ends_with('\n')) << name;
    FontManager::Instance()->LoadFont(language);
    StringMap<int> seen;
    for (const auto& [key, text] : ReadTextFile(file, language)) {
      // A line that lacks its equals sign runs into the key of the next entry, which shows here as
      // a line feed in the key.
      EXPECT_EQ(key.find_first_of(" \n"), key.npos) << name << ": " << key;
      EXPECT_EQ(++seen[key], 1) << name << ": " << key << " is there twice";
      const TextShape shape(text);
      EXPECT_TRUE(shape.tagsBalanced) << name << ": " << key << " opens and closes its colours unevenly";
      if (const auto original = english.find(key); original == english.end()) {
        ADD_FAILURE() << name << ": " << key << " is not in English.txt";
      } else {
        EXPECT_EQ(shape.placeholders, TextShape(original->second).placeholders)
            << name << ": " << key << " has other placeholders than in English: " << text;
      }
      // For Thai the reader has already moved marks to their adjusted code points, so the fonts
      // must hold those as well.
      for (const Define::FONT font : {Define::FONT::BOLD, Define::FONT::ITALIC}) {
        EXPECT_TRUE(FontManager::Instance()->GetFont(font)->MissingFrom(text).empty()) << name << ": " << key;
      }
    }
    for (const auto& [key, text] : english) EXPECT_TRUE(seen.contains(key)) << name << " lacks " << key;
  }
}

}  // namespace
}  // namespace zarvo
