#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace zarvo {

class Text;

// Shows a page. A desktop has no view to embed, so a file's text goes into a label and a page of the
// web to the system's browser.
class WebView final : public Component {
 public:
  // With the address, in a later frame.
  Event onLoaded;

  // A "file://", "http://" or "https://" address, with its blanks as "%20". Throws ContentError for a
  // file that cannot be read.
  void Load(std::string_view url);

  void Describe(Fields& fields) override;

 private:
  Handle<Text> page_;
  std::string headingTag_;
  // Shown above the address of a page that the browser took.
  Handle<SceneObject> inBrowser_;
};

}  // namespace zarvo
