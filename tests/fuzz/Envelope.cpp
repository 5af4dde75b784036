#include "core/profile/VCrypto.h"
#include "core/runtime/ParseJson.h"
#include "fuzz/Fuzz.h"
#include "platform/crypto/Crypto.h"
#include "platform/text/Utf8.h"

namespace zarvo {

void Fuzz(std::string_view input) {
  constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
  // As an envelope, and as what is inside one, where chance would never get past the cipher.
  for (const std::string& envelope : {std::string(input), EncodeBase64(EncryptAes256Ecb(input, kKey))}) {
    try {
      VCrypto::Decrypt(envelope, kKey);
    } catch (const FormatError&) {
    }
  }
  const std::string text = EncodeUtf8(DecodeUtf8(input));
  Require(VCrypto::Decrypt(VCrypto::Encrypt(text, kKey), kKey) == text, "a text comes back as it went in");
}

}  // namespace zarvo
