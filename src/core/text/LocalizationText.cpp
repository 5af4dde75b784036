/*
 * Refreshes one label from the current language's texts and fonts.
 */
#include "core/text/LocalizationText.h"

#include "core/text/FontManager.h"
#include "core/text/Localization.h"
#include "platform/engine/Log.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void LocalizationText::Describe(Fields& fields) {
  fields("font", font);
  fields("isUpdateLoc", isUpdateLoc);
}

void LocalizationText::UpdateText() {
  Text* textMesh = Object().Get<Text>();
  if (!textMesh)
    return Log::Error("Can't find Text Component in {}/{}", Object().Parent()->Name(), Object().Name());
  // The object's name serves as the key, so renaming the object changes its text. With the flag
  // off, only the font is updated.
  if (isUpdateLoc) textMesh->SetText(Localization::Instance().GetString(Object().Name()));
  if (const FontManager* fonts = FontManager::Instance()) textMesh->SetFont(fonts->GetFont(font));
}

}  // namespace zarvo
