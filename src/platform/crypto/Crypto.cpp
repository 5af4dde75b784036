#include "platform/crypto/Crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

namespace zarvo {
namespace {

constexpr std::size_t kAesKeySize = 32;
constexpr std::size_t kAesBlockSize = 16;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Size(std::string_view text) { return static_cast<int>(text.size()); }

std::optional<std::string> RunAes(std::string_view input, std::string_view key, bool encrypt) {
  if (key.size() != kAesKeySize) throw std::invalid_argument("an AES-256 key has 32 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  const bool done =
      context && EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt) &&
      EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), Size(input)) &&
      EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail);
  if (!done) return std::nullopt;
  output.resize(static_cast<std::size_t>(body + tail));
  return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // OpenSSL ends the text with a zero byte, which lands on the string's own.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Buffer(text), Bytes(bytes), Size(bytes));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  std::string bytes(packed.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Buffer(bytes), Bytes(packed), Size(packed)) != Size(bytes)) return std::nullopt;

  // OpenSSL reads padding, wherever it stands, as zero bits.
  const std::size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
  if (padding > bytes.size()) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return EncodeBase64(bytes) == packed ? std::optional(std::move(bytes)) : std::nullopt;
}

std::string EncryptAes256Ecb(std::string_view plain, std::string_view key) {
  return RunAes(plain, key, /*encrypt=*/true).value();
}

std::optional<std::string> DecryptAes256Ecb(std::string_view cipher, std::string_view key) {
  return RunAes(cipher, key, /*encrypt=*/false);
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Buffer(bytes), Size(bytes)) != 1)
    throw std::runtime_error("the system gives no random bytes");
  return bytes;
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t soFar) {
  // zlib starts afresh when it is given no buffer.
  return bytes.empty() ? soFar : static_cast<std::uint32_t>(crc32_z(soFar, Bytes(bytes), bytes.size()));
}

}  // namespace zarvo
