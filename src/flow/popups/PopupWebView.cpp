#include "flow/popups/PopupWebView.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/device/Input.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Log.h"
#include "platform/outside/WebView.h"
#include "platform/scene/Templates.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {
namespace {

constexpr std::string_view kPageExtension = ".html";

bool IsPlain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         Contains("_- ", {&c, 1});
}

std::string_view StemOf(std::string_view page) { return page.substr(0, page.size() - kPageExtension.size()); }

// Puts the page into the data folder beside its picture and its script, if it has those, and gives
// its path there. Throws ContentError.
std::string Unpack(std::string_view page) {
  const std::filesystem::path folder = Global<EngineOptions>().dataFolder;
  for (const std::string_view extension :
       {std::string_view(".jpg"), std::string_view(".js"), kPageExtension}) {
    const std::string name = std::string(StemOf(page)).append(extension);
    const std::string source = Resources::Locate("StreamingAssets/WebView/" + name);
    if (!source.empty()) WriteFile(folder / name, ReadFile(source));
    if (source.empty() && extension == kPageExtension) throw ContentError(name, "there is no such page");
  }
  return folder / page;
}

}  // namespace

LinkKind KindOfLink(std::string_view link) {
  if (link.starts_with("http://") || link.starts_with("https://")) return LinkKind::Web;
  const bool isPage =
      link.ends_with(kPageExtension) && !StemOf(link).empty() && std::ranges::all_of(StemOf(link), IsPlain);
  return isPage ? LinkKind::Packaged : LinkKind::Refused;
}

void PopupWebView::OpenWebView(std::string_view link) {
  Url = link;
  ShowPage();
}

void PopupWebView::OnOk() {
  DestroyWebView();
  Popups::Hide(kName);
}

void PopupWebView::Describe(Fields& fields) {
  fields("Url", Url);
  fields.Required("webViewTemplate", webViewTemplate_);
}

void PopupWebView::Start() {
  // Loading a page anew would open it in the browser twice.
  if (!webViewObject) ShowPage();
}

void PopupWebView::Update() {
  if (!Input::KeyDown(Key::Escape)) return;
  // The screen below must not take the same press for its own.
  Input::ForgetKeyDown(Key::Escape);
  OnOk();
}

void PopupWebView::ShowPage() {
  DestroyWebView();
  webViewObject = &Instantiate(*webViewTemplate_, &Object());
  // The query of a link such as the support's may name the player.
  webViewObject->onLoaded.Add(*this, [](std::string_view url) {
    Log::Info("CallOnLoaded[{}]", url.substr(0, url.find_first_of("?#")));
  });

  const LinkKind kind = KindOfLink(Url);
  if (kind == LinkKind::Refused) return Log::Warning("The link \"{}\" is not opened", Url);
  try {
    webViewObject->Load(ReplaceAll(kind == LinkKind::Web ? Url : "file://" + Unpack(Url), " ", "%20"));
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
  }
}

void PopupWebView::DestroyWebView() {
  if (webViewObject) std::exchange(webViewObject, nullptr)->Object().Destroy();
}

}  // namespace zarvo
