/*
 * Puts a text into an encrypted Base64 envelope and takes it out again. Encrypt lays out a random
 * prefix, the marker, the salt's length in braces, the text and the salt, then encrypts and
 * encodes the whole. Decrypt undoes these steps from the outside in, finding the text by the
 * lengths at both ends. Both sides must count in the same units, so all counting goes through
 * Units, Length and After.
 */
#include "core/profile/VCrypto.h"

#include <fmt/core.h>

#include "core/runtime/ParseJson.h"
#include "platform/base/Strings.h"
#include "platform/crypto/Crypto.h"
#include "platform/engine/Random.h"
#include "platform/text/Utf8.h"

namespace zarvo::VCrypto {
namespace {

// The envelope counts in UTF-16 code units.
std::size_t Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

// A plain letter, an accented one and an emoji make 1 + 1 + 2 = 4 units, though they take 1 + 2 +
// 4 = 7 bytes in UTF-8.
std::size_t Length(std::string_view text) {
  std::size_t units = 0;
  while (!text.empty()) units += Units(TakeCharacter(text));
  return units;
}

// What follows the first `units` of the text.
std::string_view After(std::string_view text, std::size_t units) {
  // Whole characters are skipped, so a count that ends inside a two-unit character skips all of
  // it.
  for (std::size_t skipped = 0; skipped < units; skipped += Units(TakeCharacter(text))) {
    if (text.empty()) throw FormatError("the envelope is too short");
  }
  return text;
}

std::string WellFormed(std::string_view bytes) { return EncodeUtf8(DecodeUtf8(bytes)); }

std::string RandomPrefix() {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!@#$%^&*()-_+=";
  static_assert(kAlphabet.size() == 76);
  // A stream of its own, so that saving never changes the game's dice.
  Random random(StringHash()(SecureRandomBytes(8)));
  // Every character of the alphabet is one byte and one unit, so the prefix is exactly the length
  // that Decrypt skips.
  std::string prefix(startSaltLength, ' ');
  for (char& c : prefix) c = kAlphabet[static_cast<std::size_t>(random.Index(kAlphabet.size()))];
  return prefix;
}

std::string RandomSalt() {
  std::string bytes;
  // Taking out the zero bytes shortens the salt, so the loop tops it up: if 2 of 32 were zero, the
  // next round asks for 2 more.
  while (bytes.size() < endSaltLength) {
    bytes += SecureRandomBytes(endSaltLength - bytes.size());
    std::erase(bytes, '\0');
  }
  // Random bytes are rarely valid UTF-8, so the result may count other than 32 units. That is why
  // Encrypt writes the measured length and not endSaltLength.
  return WellFormed(bytes);
}

}  // namespace

std::string Encrypt(std::string_view text, std::string_view key) {
  const std::string salt = RandomSalt();
  // The tripled braces print a literal pair around the number, so a salt of 30 units gives {30}.
  const std::string plain =
      fmt::format("{}{}{{{}}}{}{}", RandomPrefix(), saltIndiatior, Length(salt), WellFormed(text), salt);
  return EncodeBase64(EncryptAes256Ecb(plain, key));
}

std::string Decrypt(std::string_view envelope, std::string_view key) {
  const std::optional<std::string> cipher = DecodeBase64(envelope);
  if (!cipher) throw FormatError("the envelope is no Base64 text");
  const std::optional<std::string> bytes = DecryptAes256Ecb(*cipher, key);
  if (!bytes) throw FormatError("the envelope does not open with this key");

  const std::string plain = WellFormed(*bytes);
  std::string_view text = After(plain, startSaltLength);
  // Without the marker there is no salt to cut, and all that follows the prefix is the text.
  if (!text.starts_with(saltIndiatior)) return std::string(text);

  const std::size_t open = text.find('{');
  const std::size_t close = text.find('}');
  // A missing opening brace is npos, which is never below close, so that case is refused here too.
  const std::optional<int> saltLength = open < close && close != text.npos
                                            ? ParseNumber<int>(text.substr(open + 1, close - open - 1))
                                            : std::nullopt;
  if (!saltLength) throw FormatError("the envelope has no salt length");
  text.remove_prefix(close + 1);

  const std::size_t length = Length(text);
  // A negative length counts as 0 and cuts nothing. The check after it keeps the unsigned length -
  // salt from wrapping round.
  const auto salt = static_cast<std::size_t>(std::max(*saltLength, 0));
  if (salt > length) throw FormatError("the envelope's salt is longer than its text");
  // After returns the salt itself, whose size in bytes is what must go. With 35 units and a salt
  // of 30, it skips 5.
  text.remove_suffix(After(text, length - salt).size());
  return std::string(text);
}

}  // namespace zarvo::VCrypto
