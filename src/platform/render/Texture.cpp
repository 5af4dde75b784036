/*
 * Checks PNG files, decodes them into premultiplied pixels, bottom row first, and writes such
 * pixels out as PNG again. Load does the cheap checks on the calling thread, so the size is known
 * and an unusable file throws there, while TryDecode fills the pixels on a worker or on the first
 * thread that needs them. Two flags in Decoding coordinate this: `claimed` picks the one thread
 * that decodes, and `done` publishes its results to readers. A picture made by size has no
 * Decoding and never waits.
 */
#include "platform/render/Texture.h"

#include <array>
#include <optional>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/base/Error.h"
#include "platform/data/DataFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Workers.h"
#include "platform/render/PictureBudget.h"

namespace zarvo {
namespace {

constexpr int kChannels = 4;

bool IsUsableSize(int width, int height) {
  return std::min(width, height) >= 1 && std::max(width, height) <= Texture::kLargestSide;
}

struct RenderTextureRecord {
  std::array<int, 2> size{};

  void Describe(Fields& fields) { fields.Required("size", size); }
};

// The number of four bytes at `at`, most significant first, as PNG stores its numbers.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast keeps bytes of 128 and over from being sign-extended. The bytes 00 00 02 00 give 512.
  // The caller must know that four bytes are there.
  for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

// Whether the file runs whole to its end: chunk after chunk, each of the length it gives, up to the last.
// The picture inside is checked as it is decoded.
bool IsWholePng(std::string_view bytes) {
  constexpr std::size_t kSignature = 8, kFraming = 12;
  for (std::size_t at = kSignature; at + kFraming <= bytes.size();) {
    const std::size_t length = BigEndian(bytes, at);
    // The loop condition keeps this subtraction from wrapping below zero. A first chunk of 13
    // bytes moves `at` from 8 to 33.
    if (length > bytes.size() - at - kFraming) return false;
    if (bytes.substr(at + 4, 4) == "IEND") return true;
    at += kFraming + length;
  }
  return false;
}

// The width and height that the header of a PNG file gives; nothing when it has no such header.
std::optional<std::array<std::uint32_t, 2>> HeaderSize(std::string_view bytes) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr std::size_t kType = 12, kWidth = 16, kEnd = 24;
  if (bytes.size() < kEnd || !bytes.starts_with(kSignature) || bytes.substr(kType, 4) != "IHDR")
    return std::nullopt;
  return std::array{BigEndian(bytes, kWidth), BigEndian(bytes, kWidth + 4)};
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(AssetFile file) {
  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.bytes.data());
  const int length = static_cast<int>(file.bytes.size());
  const std::optional<std::array<std::uint32_t, 2>> header = HeaderSize(file.bytes);
  // Tested on the unsigned header values, so a huge side gets this message rather than turning
  // negative as an int.
  if (header && std::max((*header)[0], (*header)[1]) > kLargestSide) {
    throw ContentError(file.name, fmt::format("the picture is {} x {}, and no side may be longer than {}",
                                              (*header)[0], (*header)[1], kLargestSide));
  }
  int width = 0, height = 0;
  if (!header || !stbi_info_from_memory(bytes, length, &width, &height, nullptr) || !IsWholePng(file.bytes) ||
      !IsUsableSize(width, height)) {
    throw ContentError(file.name, "this is no PNG picture");
  }
  // Counts decoded bytes, not the file's size: 512 x 512 pixels come to 1,048,576.
  PictureBudget::Charge(file.name, static_cast<std::uint64_t>(width) * height * kChannels);

  auto texture = std::shared_ptr<Texture>(new Texture());
  texture->width_ = width;
  texture->height_ = height;
  texture->decoding_ = std::make_shared<Decoding>();
  texture->decoding_->file = std::move(file);
  if (!Workers::OnMainThread()) {
    // Another thread is already out of the way of the frames.
    texture->TryDecode();
    return texture;
  }
  // The job holds only a weak pointer, so a texture dropped before its turn is freed and not
  // decoded.
  Workers::Run([weak = std::weak_ptr<Texture>(texture)] {
    if (const std::shared_ptr<Texture> texture = weak.lock()) texture->TryDecode();
  });
  return texture;
}

// If another thread has the claim, TryDecode returns at once and the wait lasts until that thread
// is done. Otherwise the decoding happens here and the wait returns immediately.
void Texture::FinishDecoding() const {
  // Every texture is made as a changeable object; only its pixels are filled in here.
  const_cast<Texture*>(this)->TryDecode();
  decoding_->done.wait(false, std::memory_order_acquire);
}

void Texture::TryDecode() {
  Decoding& decoding = *decoding_;
  if (decoding.claimed.exchange(true, std::memory_order_acq_rel)) return;
  const auto* bytes = reinterpret_cast<const stbi_uc*>(decoding.file.bytes.data());
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(bytes, static_cast<int>(decoding.file.bytes.size()), &width, &height, nullptr,
                            kChannels),
      stbi_image_free);
  // Sized and zeroed before the result is looked at, so even a damaged picture has a full buffer.
  pixels_.resize(static_cast<std::size_t>(width_) * height_ * kChannels);
  if (!decoded || width != width_ || height != height_) {
    // Left clear: the picture is drawn as nothing.
    Log::Error("{}: the picture is damaged", decoding.file.name);
  } else {
    std::uint8_t* to = pixels_.data();
    unsigned commonAlpha = 255;
    // The decoder gives the top row first, so its rows are read backwards.
    for (int row = height - 1; row >= 0; --row) {
      const stbi_uc* from = decoded.get() + static_cast<std::size_t>(row) * width * kChannels;
      for (int x = 0; x < width; ++x, from += kChannels, to += kChannels) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100, and alpha
        // 255 leaves a colour as it was.
        for (int i = 0; i < 3; ++i) to[i] = static_cast<std::uint8_t>((from[i] * from[3] + 127) / 255);
        // The AND keeps all eight bits only while every alpha is 255.
        commonAlpha &= to[3] = from[3];
      }
    }
    opaque_ = commonAlpha == 255;
  }
  decoding.file.bytes = {};
  // This must follow the last write to `pixels_` and `opaque_`, on the damaged path too: the
  // release pairs with the acquire in AwaitPixels and makes them visible to other threads.
  decoding.done.store(true, std::memory_order_release);
  decoding.done.notify_all();
}

Texture::Texture(int width, int height, Format format)
    : width_(width),
      height_(height),
      format_(format),
      pixels_(static_cast<std::size_t>(width) * height * (format == Format::Rgba ? kChannels : 1)) {}

Color Texture::Pixel(int x, int y) const {
  AwaitPixels();
  const std::size_t index = static_cast<std::size_t>(y) * width_ + x;
  const auto at = [this](std::size_t i) { return static_cast<float>(pixels_.at(i)) / 255; };
  if (format_ == Format::Gray) return {at(index), at(index), at(index)};
  const std::size_t first = index * kChannels;
  return {at(first), at(first + 1), at(first + 2), at(first + 3)};
}

// Waits first, since a later decoding would resize the buffer and overwrite the edit. The caller
// may write any alpha, so the picture no longer counts as opaque.
std::uint8_t* Texture::Edit() {
  AwaitPixels();
  ++revision_;
  opaque_ = false;
  return pixels_.data();
}

std::string Texture::ToPng() const {
  std::vector<std::uint8_t> rows;
  rows.reserve(static_cast<std::size_t>(width_) * height_ * kChannels);
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Color pixel = Pixel(x, y);
      // Undoes the premultiplying; the floor avoids a division by zero where alpha is 0. A stored
      // 100 at alpha 128 comes out as 199, so colours may shift by rounding.
      const float cover = std::max(pixel.a, 1.0f / 255);
      for (const float value : {pixel.r / cover, pixel.g / cover, pixel.b / cover, pixel.a})
        rows.push_back(static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f));
    }
  }
  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &png, width_, height_, kChannels, rows.data(), width_ * kChannels);
  return png;
}

std::shared_ptr<RenderTexture> RenderTexture::Load(AssetFile file) {
  const std::shared_ptr<DataFile> data = DataFile::Load(std::move(file));
  RenderTextureRecord record;
  data->ReadInto(record);
  const auto [width, height] = record.size;
  if (!IsUsableSize(width, height)) throw ContentError(data->Name(), "size: no picture can have this size");
  return std::make_shared<RenderTexture>(width, height);
}

// Leaves `pixels_` empty, so Pixel, whose at() checks the index, throws for it.
RenderTexture::RenderTexture(int width, int height) {
  width_ = width;
  height_ = height;
}

}  // namespace zarvo
