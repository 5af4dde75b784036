#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Ciphers, encodings and checksums over strings of bytes.
namespace zarvo {

// The standard alphabet, with padding.
std::string EncodeBase64(std::string_view bytes);
// Skips blanks and line breaks. Nothing for any other text that EncodeBase64 could not have given.
std::optional<std::string> DecodeBase64(std::string_view text);

// AES-256 in ECB mode with PKCS7 padding. Both throw std::invalid_argument unless the key has 32 bytes.
std::string EncryptAes256Ecb(std::string_view plain, std::string_view key);
// Nothing when the length or the padding is wrong.
std::optional<std::string> DecryptAes256Ecb(std::string_view cipher, std::string_view key);

// From the system's cryptographic source, so different in every run whatever the seed.
std::string SecureRandomBytes(std::size_t count);

// The CRC-32 of zip files. Pass the result so far to go on over the next bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t soFar = 0);

}  // namespace zarvo
