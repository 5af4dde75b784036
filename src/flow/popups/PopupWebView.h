#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace zarvo {

class WebView;

enum class LinkKind { Refused, Web, Packaged };

// A link may come from outside, so only "http://" and "https://" addresses and plain ".html" names,
// which cannot leave their folder, are opened.
LinkKind KindOfLink(std::string_view link);

// Shows a page of the web, or one from "StreamingAssets/WebView". Without a page it stays empty until OK.
class PopupWebView final : public Component {
 public:
  static constexpr std::string_view kName = "PopupWebView";

  std::string Url;

  void OpenWebView(std::string_view link);
  void OnOk();

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override { actions("OnOk", &PopupWebView::OnOk); }
  void Start() override;
  // The back key closes it, as OK does.
  void Update() override;
  void OnDisable() override { DestroyWebView(); }

 private:
  void ShowPage();
  void DestroyWebView();

  Handle<WebView> webViewTemplate_;
  Handle<WebView> webViewObject;
};

}  // namespace zarvo
