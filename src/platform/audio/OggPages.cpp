/*
 * Walks an Ogg file held in memory page by page: libogg checks framing and checksums on its own
 * copy, while the visitor gets views into the original bytes.
 */
#include "platform/audio/OggPages.h"

#include <map>

#include <ogg/ogg.h>

#include "platform/base/Error.h"

namespace zarvo {

void ForEachOggPage(const AssetFile& file, const std::function<void(const OggPage&)>& visit) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> cleanUp(&sync, ogg_sync_clear);
  const auto size = static_cast<long>(file.bytes.size());
  file.bytes.copy(ogg_sync_buffer(&sync, size), file.bytes.size());
  ogg_sync_wrote(&sync, size);

  std::map<int, long> nextPageOfOpenStream;
  std::string_view rest = file.bytes;
  do {
    ogg_page page;
    // Zero or less means bytes that form no whole page here. Counters begin at 0 for a new serial
    // number, so pages numbered 0, 1, 3 fail at the 3.
    if (ogg_sync_pageseek(&sync, &page) <= 0 ||
        nextPageOfOpenStream[ogg_page_serialno(&page)]++ != ogg_page_pageno(&page)) {
      throw ContentError(file.name, fmt::format("damaged at byte {}", file.bytes.size() - rest.size()));
    }
    // What is left in the map at the end are the streams whose last page never came.
    if (ogg_page_eos(&page)) nextPageOfOpenStream.erase(ogg_page_serialno(&page));
    visit({rest.substr(0, page.header_len), rest.substr(page.header_len, page.body_len)});
    rest.remove_prefix(page.header_len + page.body_len);
  } while (!rest.empty());
  if (!nextPageOfOpenStream.empty()) throw ContentError(file.name, "the file is cut short");
}

}  // namespace zarvo
