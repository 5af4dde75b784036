/*
 * Writes samples behind a header that is rewritten with the new sizes after each append. Both
 * steps share buffer_, so the samples must be in the stream before WriteHeader reuses it.
 */
#include "platform/headless/WavFile.h"

#include <algorithm>
#include <limits>

#include "platform/base/Error.h"

namespace zarvo {
namespace {

constexpr std::uint32_t kBytesPerSample = 4;
// The header after its first size field.
constexpr std::uint32_t kHeaderBytes = 36;

// Lowest byte first. Negative samples keep their two's complement: -1.0 becomes -32767, stored as
// 01 80.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

WavFile::WavFile(std::string path) : path_(std::move(path)), file_(path_, std::ios::binary) { WriteHeader(); }

void WavFile::Append(std::span<const StereoSample> samples) {
  buffer_.clear();
  for (const StereoSample& sample : samples) {
    for (const float value : {sample.left, sample.right}) {
      PutLittleEndian(buffer_,
                      static_cast<std::uint32_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767)), 2);
    }
  }
  // Subtracting from the limit cannot wrap as adding the sizes could. A refused append leaves the
  // file and dataBytes_ unchanged.
  if (buffer_.size() > std::numeric_limits<std::uint32_t>::max() - kHeaderBytes - dataBytes_) {
    throw ContentError(path_, "a WAV file holds no more than 4 GB");
  }
  dataBytes_ += static_cast<std::uint32_t>(buffer_.size());
  file_.seekp(0, std::ios::end) << buffer_;
  WriteHeader();
}

void WavFile::WriteHeader() {
  buffer_ = "RIFF";
  PutLittleEndian(buffer_, kHeaderBytes + dataBytes_, 4);
  buffer_ += "WAVEfmt ";
  PutLittleEndian(buffer_, 16, 4);  // the size of this chunk
  PutLittleEndian(buffer_, 1, 2);   // integer samples
  PutLittleEndian(buffer_, 2, 2);   // channels
  PutLittleEndian(buffer_, kSampleRate, 4);
  PutLittleEndian(buffer_, kSampleRate * kBytesPerSample, 4);
  PutLittleEndian(buffer_, kBytesPerSample, 2);
  PutLittleEndian(buffer_, 16, 2);  // bits
  buffer_ += "data";
  PutLittleEndian(buffer_, dataBytes_, 4);
  // Stream errors stick, so this check also catches a failed open or a failed write of samples.
  if (!(file_.seekp(0) << buffer_ << std::flush)) throw ContentError(path_, "cannot be written");
}

}  // namespace zarvo
