/*
 * Loads every template of the Ui folder, then fills the keyed labels of all screens and popups
 * with their English texts. Each text must exist, have all its glyphs and stay within its label at
 * three window sizes.
 */
#include "core/text/Localization.h"
#include "platform/device/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/text/Font.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/screens/Popups.h"
#include "platform/ui/screens/ScreenGraph.h"
#include "support/GameTest.h"

namespace zarvo {
namespace {

using UiContentTest = GameTest;

TEST_F(UiContentTest, EveryTemplateOfTheKitLoads) {
  Launch();
  for (const std::string& name : Resources::List("Ui")) EXPECT_NO_THROW(LoadTemplate("Ui/" + name)) << name;
}

TEST_F(UiContentTest, EveryKeyedLabelOfTheScreensAndPopupsHasATextThatFits) {
  Launch();
  Localization::Instance().ReLoadData(Language::English);
  std::vector<const SceneObject*> roots = {&FindComponent<ScreenGraph>()->Object()};
  for (const std::string& name : Resources::List("Popups")) roots.push_back(&Popups::Show(name));

  for (const auto& [width, height] : {std::pair{1280, 720}, {1600, 720}, {1024, 768}}) {
    Screen::SetWindowSize(width, height);
    // The frame lets the layout take the new size before any label is measured.
    driver->Frame();
    for (const SceneObject* root : roots) {
      root->ForEach<Text>([root](Text& label) {
        // The object's name serves as the key; labels named otherwise are skipped. A lookup that
        // gives back the key itself counts as a missing text.
        const std::string& key = label.Object().Name();
        if (!key.starts_with("STR_")) return;
        label.SetText(Localization::Instance().GetString(key));
        EXPECT_NE(label.GetText(), key) << root->Name();
        EXPECT_TRUE(label.GetFont()->MissingFrom(label.GetText()).empty()) << key;
        EXPECT_FALSE(label.Overflows()) << root->Name() << ": " << key;
      });
    }
  }
}

}  // namespace
}  // namespace zarvo
