/*
 * Copies the Theora packets of an Ogg file into memory, so that a reader can decode them later.
 * The constructor takes the packets first, then gives the file away to the sound, and last builds
 * a reader just for its header checks, so that a clip without a usable picture throws here and not
 * at the first playback.
 */
#include "platform/video/VideoClip.h"

#include <ogg/ogg.h>

#include "platform/audio/OggPages.h"
#include "platform/video/TheoraReader.h"

namespace zarvo {
namespace {

// The library only reads these bytes.
unsigned char* Bytes(std::string_view bytes) {
  return reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
}

std::vector<std::string> TheoraPackets(const AssetFile& file) {
  ogg_stream_state stream{};
  const std::unique_ptr<ogg_stream_state, decltype(&ogg_stream_clear)> cleanUp(&stream, ogg_stream_clear);
  bool found = false;
  std::vector<std::string> packets;

  ForEachOggPage(file, [&](const OggPage& bytes) {
    ogg_page page{Bytes(bytes.header), std::ssize(bytes.header), Bytes(bytes.body), std::ssize(bytes.body)};
    // The first page that opens with a Theora header picks the stream for the whole file.
    if (!found && bytes.body.starts_with("\x80theora")) {
      found = ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0;
    }
    // The stream refuses the pages of other streams.
    if (!found || ogg_stream_pagein(&stream, &page) != 0) return;
    // A page may end several packets or none; a packet that spans pages comes out with its last
    // one.
    for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) > 0;) {
      packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
  });
  return packets;
}

}  // namespace

std::shared_ptr<VideoClip> VideoClip::Load(AssetFile file) {
  return std::make_shared<VideoClip>(std::move(file));
}

VideoClip::VideoClip(AssetFile file) : packets_(TheoraPackets(file)) {
  sound_ = AudioClip::Load(std::move(file));
  const TheoraReader checksTheHeaders(*this);
}

}  // namespace zarvo
