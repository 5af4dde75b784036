/*
 * Makes one bubble from the template on first use and keeps it for later notices, switching it on
 * and off.
 */
#include "platform/outside/Toast.h"

#include "platform/scene/Templates.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void Toast::Show(std::string_view text) {
  Handle<SceneObject>& shown = Global<Toast>().shown_;
  if (!shown) {
    shown = &Instantiate(LoadTemplate("Outside/Toast"));
    shown->Persist();
  }
  SceneObject& bubble = *shown->Children().front();
  Text& label = *bubble.GetInChildren<Text>();
  label.SetText(text);
  bubble.SetActive(true);
  // Drops the hide still pending from an earlier notice, which would cut this one short.
  label.KillTweens();
  label.After(kSeconds, [&bubble] { bubble.SetActive(false); }).SetUnscaled();
}

}  // namespace zarvo
