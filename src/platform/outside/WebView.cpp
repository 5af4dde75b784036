#include "platform/outside/WebView.h"

#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/outside/PageText.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void WebView::Load(std::string_view url) {
  constexpr std::string_view kFileScheme = "file://";
  const bool isFile = url.starts_with(kFileScheme);
  page_->SetTags(isFile);
  page_->SetText(isFile
                     ? PageText(ReadFile(ReplaceAll(url.substr(kFileScheme.size()), "%20", " ")), headingTag_)
                     : std::string(url));
  inBrowser_->SetActive(!isFile && Device::OpenUrl(url));
  After(0, [this, url = std::string(url)] { onLoaded(std::string_view(url)); }).SetUnscaled();
}

void WebView::Describe(Fields& fields) {
  fields.Required("page", page_);
  fields.Required("headingTag", headingTag_);
  fields.Required("inBrowser", inBrowser_);
}

}  // namespace zarvo
