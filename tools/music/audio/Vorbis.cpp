/*
 * Converts stereo sound to Ogg Vorbis bytes in memory and back with libvorbis and libogg. When
 * encoding, samples become blocks, blocks become packets and packets become pages, whose bytes
 * collect in one string. Decoding opens the bytes as a FILE, checks the format, seeks and copies
 * the samples out in chunks. Both directions work with two channels at kRate.
 */
#include "music/audio/Vorbis.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include "platform/base/Error.h"

namespace zarvo::music {
namespace {

constexpr float kQuality = 0.35f;
constexpr std::size_t kChunk = 4096;

class Encoder {
 public:
  // The order matters: each Vorbis structure is set up from the one before it and keeps pointers
  // to it.
  Encoder() {
    vorbis_info_init(&info_);
    vorbis_encode_init_vbr(&info_, 2, kRate, kQuality);
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&state_, &info_);
    vorbis_block_init(&state_, &block_);
    // The fixed serial number helps to make equal sounds give equal bytes.
    ogg_stream_init(&stream_, 1);

    ogg_packet headers[3];
    vorbis_analysis_headerout(&state_, &comment_, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
    // A flush ends the page even though it is not full, because Vorbis audio must begin on a page
    // after the headers.
    TakePages(ogg_stream_flush);
  }
  // A copy would hold pointers into the structures of the original.
  Encoder(const Encoder&) = delete;
  // Clears in reverse order, with the info last, since the other structures refer to it.
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&state_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  // Good for one call per encoder, as it ends the stream and moves the bytes out.
  std::string Encode(const Stereo& sound) {
    for (std::size_t start = 0; start < sound.size(); start += kChunk) {
      const int count = static_cast<int>(std::min(kChunk, sound.size() - start));
      float** buffer = vorbis_analysis_buffer(&state_, count);
      std::copy_n(&sound.left[start], count, buffer[0]);
      std::copy_n(&sound.right[start], count, buffer[1]);
      Analyse(count);
    }
    // Zero frames tell the library that the sound is over, so it releases its last blocks and
    // marks the end of the stream.
    Analyse(0);
    TakePages(ogg_stream_flush);
    return std::move(bytes_);
  }

 private:
  void Analyse(int frames) {
    vorbis_analysis_wrote(&state_, frames);
    // The library chooses its own block sizes, so one chunk may complete no block or several.
    while (vorbis_analysis_blockout(&state_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet);) {
        ogg_stream_packetin(&stream_, &packet);
      }
      TakePages(ogg_stream_pageout);
    }
  }

  // Takes either ogg_stream_pageout, which waits until a page is worth sending, or
  // ogg_stream_flush, which does not wait. The page points into the stream's memory, so its bytes
  // are copied before the next call.
  void TakePages(int (*take)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; take(&stream_, &page);) {
      bytes_.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state state_;
  vorbis_block block_;
  ogg_stream_state stream_;
  std::string bytes_;
};

}  // namespace

std::string EncodeVorbis(const Stereo& sound) { return Encoder().Encode(sound); }

Stereo DecodeVorbis(std::string bytes, std::string_view name, double from, double length) {
  // The stream reads straight from `bytes`, which therefore has to live until the decoder is
  // cleared. As a parameter it outlasts the locals.
  std::unique_ptr<FILE, int (*)(FILE*)> stream(fmemopen(bytes.data(), bytes.size(), "rb"), fclose);
  OggVorbis_File file;
  // If opening fails, the FILE still belongs to `stream`, which closes it during the throw.
  if (!stream || ov_open(stream.get(), &file, nullptr, 0) != 0) throw ContentError(name, "is not Ogg Vorbis");
  stream.release();  // the decoder closes it
  const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&file, ov_clear);
  if (ov_info(&file, -1)->channels != 2 || ov_info(&file, -1)->rate != kRate) {
    throw ContentError(name, "is not stereo at 44.1 kHz");
  }
  // Seeking past the end fails, which also keeps the subtraction below from going under zero.
  if (ov_pcm_seek(&file, Frames(from)) != 0) throw ContentError(name, "is too short");

  Stereo sound(std::min<std::size_t>(Frames(length), ov_pcm_total(&file, -1) - Frames(from)));
  for (std::size_t done = 0; done < sound.size();) {
    float** buffer = nullptr;
    // May return fewer frames than asked for, in a buffer that the decoder owns, so they are
    // copied at once. Zero means that the data ended before the promised length, and a negative
    // count is an error.
    const long count = ov_read_float(&file, &buffer, std::min(kChunk, sound.size() - done), nullptr);
    if (count <= 0) throw ContentError(name, "is damaged");
    std::copy_n(buffer[0], count, &sound.left[done]);
    std::copy_n(buffer[1], count, &sound.right[done]);
    done += count;
  }
  return sound;
}

}  // namespace zarvo::music
