/*
 * Fits the banner of the refused back key to the language and to the loader. When the popup is
 * enabled, the current language is looked up in a table that gives the banner's width and one of
 * two background sprites. While it is shown, Update places its foot at the height kept by Awake,
 * or at the raised one during the loading view.
 */
#include "flow/popups/PopupCannotBack.h"

#include "core/runtime/Singleton.h"
#include "core/text/Localization.h"
#include "flow/state/Game.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Box.h"

namespace zarvo {
namespace {

struct Banner {
  Language language = Language::NONE;
  float width = 800;
  bool isShort = false;
};

// A language without a row here, such as English, gets Banner's defaults: 800 wide with the long
// sprite.
constexpr std::array<Banner, 12> kBanners = {{
    {Language::French, 1100},
    {Language::German, 1200},
    {Language::Indonesian, 1000},
    {Language::Italian, 950},
    {Language::Japanese, 550, true},
    {Language::Korean, 600},
    {Language::Portuguese, 700},
    {Language::Thai, 700},
    {Language::Russian, 850},
    {Language::ChineseSimplified, 400, true},
    {Language::ChineseTraditional, 400, true},
    {Language::Spanish, 900},
}};

}  // namespace

void PopupCannotBack::Describe(Fields& fields) {
  fields.Required("rectTransBG", rectTransBG);
  fields.Required("raisedHeight", raisedHeight);
  fields.Required("spriteBG", spriteBG);
  fields.Required("spriteBGShort", spriteBGShort);
}

// Has to be read before Update writes the same field, or the raised height could be kept as the
// banner's own.
void PopupCannotBack::Awake() { footHeight_ = rectTransBG->pos.y; }

void PopupCannotBack::Update() {
  const Game* game = FindInstance<Game>();
  rectTransBG->pos.y = game && game->GetViewState() == Define::VIEW::LOADING ? raisedHeight : footHeight_;
}

void PopupCannotBack::OnEnable() {
  const auto listed =
      std::ranges::find(kBanners, Localization::Instance().GetCurrentLanguage(), &Banner::language);
  const Banner banner = listed != kBanners.end() ? *listed : Banner{};
  rectTransBG->size.x = banner.width;
  rectTransBG->Object().Get<Image>()->sprite = banner.isShort ? spriteBGShort : spriteBG;
}

}  // namespace zarvo
