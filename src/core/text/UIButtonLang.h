#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Image;
class Text;
struct Sprite;

// A button of the language picker, with one of three looks. English has an unselected look of its own,
// as its name needs no translation.
class UIButtonLang final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetTextLang(std::string_view englishName);
  void SetSpriteLang(const Asset<Sprite>& nativeName);
  void SetSelected() { ShowOnly(objectLangSelected); }
  void SetUnselected() { ShowOnly(objectLangUnselected); }
  void SetUnselectedLangEN() { ShowOnly(objectLangENUnselected); }

 private:
  void ShowOnly(const SceneObject* look);

  Handle<SceneObject> objectLangUnselected;
  Handle<SceneObject> objectLangENUnselected;
  Handle<SceneObject> objectLangSelected;
  Handle<Text> textLangUnselected;
  Handle<Image> imgLangNative;
  Handle<Image> imgLangNativeSelected;
};

}  // namespace zarvo
