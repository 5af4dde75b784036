/*
 * Picks the bold and italic fonts by script. ScriptOf turns a language into a row of the table, or
 * null for the Latin pair that the scene supplies, and the other methods rest on that answer. Only
 * the fonts of other scripts are loaded by name.
 */
#include "core/text/FontManager.h"

#include "platform/text/Font.h"

namespace zarvo {
namespace {

struct Script {
  Language language;
  std::string_view bold;
  std::string_view italic;
};

// The languages that are not listed use the Latin fonts.
constexpr Script kScripts[] = {
    {Language::Japanese, "NotoSansJP-Bold SDF", "NotoSansJP-Medium SDF"},
    {Language::Korean, "NotoSansKR-Bold SDF", "NotoSansKR-Medium SDF"},
    {Language::Russian, "Ubuntu-Bold SDF", "Ubuntu-BoldItalic SDF"},
    {Language::ChineseSimplified, "NotoSansSC-Bold SDF", "NotoSansSC-Medium SDF"},
    {Language::Thai, "THSarabunNew Bold SDF", "THSarabunNew BoldItalic SDF"},
    {Language::ChineseTraditional, "NotoSansTC-Bold SDF", "NotoSansTC-Medium SDF"},
    {Language::NONE, "Poppins-Bold SDF", "Poppins-ExtraBoldItalic SDF"},
};

// The pointer leads into the static table, so comparing two results tells whether two languages
// share their fonts.
const Script* ScriptOf(Language language) {
  const Script* found = std::ranges::find(kScripts, language, &Script::language);
  return found != std::end(kScripts) ? found : nullptr;
}

Asset<Font> Load(std::string_view name) {
  return Resources::TryLoad<Font>(std::string("Fonts & Materials/").append(name));
}

}  // namespace

void FontManager::Describe(Fields& fields) {
  fields.Required("fontBoldEN", fontBoldEN);
  fields.Required("fontItalicEN", fontItalicEN);
}

void FontManager::Awake() {
  // An instance that is already registered stays so; this object still sets its own fonts below.
  if (!Instance()) SceneSingleton::Awake();
  fontBold = fontBoldEN;
  fontItalic = fontItalicEN;
}

void FontManager::LoadFont(Language language) {
  // Must come before prevLang changes, as it compares with it. From French to German both rows are
  // null and nothing is loaded; from Japanese to Korean they differ.
  if (!IsChangeFont(language)) return;
  prevLang = language;
  const Script* script = ScriptOf(language);
  fontBold = script ? Load(script->bold) : fontBoldEN;
  fontItalic = script ? Load(script->italic) : fontItalicEN;
}

bool FontManager::IsEnglish(Language language) { return !ScriptOf(language); }

bool FontManager::IsChangeFont(Language language) const { return ScriptOf(language) != ScriptOf(prevLang); }

}  // namespace zarvo
