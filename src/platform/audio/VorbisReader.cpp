/*
 * Lets libvorbisfile decode a sound that lies in memory. MemoryFile answers the library's read,
 * seek and tell callbacks, the constructor opens the stream and checks its format, and Read then
 * decodes from a given sample. Reading on from where the last call stopped needs no seek.
 */
#include "platform/audio/VorbisReader.h"

#include <algorithm>
#include <string_view>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/base/Error.h"

namespace zarvo {
namespace {

struct MemoryFile {
  std::string_view bytes;
  std::size_t at = 0;

  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
    auto& file = *static_cast<MemoryFile*>(self);
    // copy throws when `at` is beyond the end, which Seek rules out. At the end it copies nothing,
    // and the library takes 0 as the end of the file.
    const std::size_t copied = file.bytes.copy(static_cast<char*>(into), size * count, file.at);
    file.at += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    const std::size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.at : file.bytes.size();
    // A negative offset wraps round and still adds up: 100 and -30 give 70. A target before the
    // start becomes huge and is refused below.
    const std::size_t target = base + static_cast<std::size_t>(offset);
    if (target > file.bytes.size()) return -1;
    file.at = target;
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->at); }
};

}  // namespace

// The library keeps the address of `source`, so both stay together in one place on the heap.
struct VorbisReader::State {
  ~State() { ov_clear(&vorbis); }

  MemoryFile source;
  OggVorbis_File vorbis{};
  int channels = 0;
  Samples length = 0;
};

VorbisReader::VorbisReader(const AssetFile& file) : state_(std::make_unique<State>()) {
  state_->source.bytes = file.bytes;
  OggVorbis_File* vorbis = &state_->vorbis;
  const ov_callbacks callbacks{MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};
  if (ov_open_callbacks(&state_->source, vorbis, nullptr, 0, callbacks) != 0 || ov_streams(vorbis) != 1) {
    throw ContentError(file.name, "not a single Ogg Vorbis sound");
  }

  const vorbis_info& info = *ov_info(vorbis, 0);
  if (info.rate != kSampleRate || info.channels > 2) {
    throw ContentError(file.name, fmt::format("has {} channels at {} Hz; sounds are mono or stereo at {} Hz",
                                              info.channels, info.rate, kSampleRate));
  }
  state_->channels = info.channels;
  // A negative total is an error code, refused below along with an empty sound.
  state_->length = ov_pcm_total(vorbis, 0);
  if (state_->length <= 0) throw ContentError(file.name, "the sound is empty");
}

VorbisReader::~VorbisReader() = default;

Samples VorbisReader::Length() const { return state_->length; }

void VorbisReader::Read(Samples position, std::span<StereoSample> out) {
  OggVorbis_File* vorbis = &state_->vorbis;
  const bool inPlace = ov_pcm_tell(vorbis) == position || ov_pcm_seek(vorbis, position) == 0;
  while (inPlace && !out.empty()) {
    float** channels = nullptr;
    const long count = ov_read_float(vorbis, &channels, static_cast<int>(out.size()), nullptr);
    if (count <= 0) break;
    // For mono both indices are 0, so the one channel goes to both sides.
    for (long i = 0; i < count; ++i) out[i] = {channels[0][i], channels[state_->channels - 1][i]};
    out = out.subspan(count);
  }
  // Whatever a failed seek, a decoding error or the end of the sound left unfilled becomes
  // silence.
  std::ranges::fill(out, StereoSample());
}

}  // namespace zarvo
