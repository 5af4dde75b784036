#pragma once

#include <string>
#include <string_view>

// The envelope around the profile, its cloud copy and the remote sheets; see docs/saves.md.
namespace zarvo::VCrypto {

inline constexpr std::string_view saltIndiatior = "MySaltIndacationString";
inline constexpr std::size_t startSaltLength = 32;
inline constexpr std::size_t endSaltLength = 32;

// Different on every call.
std::string Encrypt(std::string_view text, std::string_view key);
// Throws FormatError for a damaged envelope or another key's.
std::string Decrypt(std::string_view envelope, std::string_view key);

}  // namespace zarvo::VCrypto
