/*
 * Puts a file's text into the label, or the address itself when it is no file, which then goes to
 * the browser.
 */
#include "platform/outside/WebView.h"

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/outside/PageText.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

namespace {

// A page that is longer is refused. The longest packaged page is 1.7 KB.
constexpr std::uint64_t kLongestPage = 256 << 10;

std::string ReadPage(const std::filesystem::path& file) {
  std::optional<std::string> page = ReadKept({file.parent_path(), file.filename()}, kLongestPage);
  if (!page) throw ContentError(file.string(), "there is no such page");
  return std::move(*page);
}

}  // namespace

void WebView::Load(std::string_view url) {
  constexpr std::string_view kFileScheme = "file://";
  const bool isFile = url.starts_with(kFileScheme);
  page_->SetTags(isFile);
  page_->SetText(isFile
                     ? PageText(ReadPage(ReplaceAll(url.substr(kFileScheme.size()), "%20", " ")), headingTag_)
                     : std::string(url));
  // A file stops at the first test and never reaches OpenUrl.
  inBrowser_->SetActive(!isFile && Device::OpenUrl(url));
  // The address is copied because the caller's view may be gone by the time this runs.
  After(0, [this, url = std::string(url)] { onLoaded(std::string_view(url)); }).SetUnscaled();
}

void WebView::Describe(Fields& fields) {
  fields.Required("page", page_);
  fields.Required("headingTag", headingTag_);
  fields.Required("inBrowser", inBrowser_);
}

}  // namespace zarvo
