#pragma once

#include <functional>
#include <string_view>

#include "platform/assets/Asset.h"

namespace zarvo {

struct OggPage {
  std::string_view header, body;
};

// Visits the pages of an Ogg file in order. Throws ContentError when a checksum is wrong, a page is
// missing or a stream is cut short.
void ForEachOggPage(const AssetFile& file, const std::function<void(const OggPage&)>& visit);

}  // namespace zarvo
