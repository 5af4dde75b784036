/*
 * Fills a language button and switches its look by activating one of three objects and
 * deactivating the others.
 */
#include "core/text/UIButtonLang.h"

#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void UIButtonLang::Describe(Fields& fields) {
  fields.Required("objectLangUnselected", objectLangUnselected);
  fields.Required("objectLangENUnselected", objectLangENUnselected);
  fields.Required("objectLangSelected", objectLangSelected);
  fields.Required("textLangUnselected", textLangUnselected);
  fields.Required("imgLangNative", imgLangNative);
  fields.Required("imgLangNativeSelected", imgLangNativeSelected);
}

void UIButtonLang::SetTextLang(std::string_view englishName) { textLangUnselected->SetText(englishName); }

// The native name is a picture, shown in both the unselected and the selected look, so both images
// must change together.
void UIButtonLang::SetSpriteLang(const Asset<Sprite>& nativeName) {
  imgLangNative->sprite = nativeName;
  imgLangNativeSelected->sprite = nativeName;
}

void UIButtonLang::ShowOnly(const SceneObject* look) {
  for (SceneObject* each :
       {objectLangUnselected.Get(), objectLangENUnselected.Get(), objectLangSelected.Get()}) {
    // `look` must be one of the three; any other pointer would hide the whole button.
    each->SetActive(each == look);
  }
}

}  // namespace zarvo
