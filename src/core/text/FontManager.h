#pragma once

#include "core/define/Flow.h"
#include "core/runtime/Singleton.h"

namespace zarvo {

class Font;

// Holds the bold and the italic font of the current language's script, and no others.
class FontManager final : public SceneSingleton<FontManager> {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;

  void LoadFont(Language language);
  const Asset<Font>& GetFont(Define::FONT font) const {
    return font == Define::FONT::BOLD ? fontBold : fontItalic;
  }

  // Whether the language is written with the Latin fonts.
  static bool IsEnglish(Language language);
  // Whether LoadFont would change the fonts.
  bool IsChangeFont(Language language) const;

 private:
  Asset<Font> fontBoldEN;
  Asset<Font> fontItalicEN;
  Asset<Font> fontBold;
  Asset<Font> fontItalic;
  Language prevLang = Language::English;
};

}  // namespace zarvo
