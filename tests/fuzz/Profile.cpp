/*
 * Encrypts the input itself so that plain text reaches the profile decoder, then requires that a
 * profile which loads gives the same JSON after an encode and a second decode.
 */
#include "core/profile/ProfileStore.h"
#include "core/profile/VCrypto.h"
#include "core/runtime/RecordJson.h"
#include "fuzz/Fuzz.h"

namespace zarvo {

void Fuzz(std::string_view input) {
  Profiles profile;
  try {
    profile = ProfileStore::Decode(VCrypto::Encrypt(input, Define::ENCRYPT_KEY_VERSION));
  } catch (const FormatError&) {
    return;
  }
  // Outside the try, so a FormatError here counts as a finding.
  const Profiles again = ProfileStore::Decode(ProfileStore::Encode(profile));
  Require(RecordJson::Write(again) == RecordJson::Write(profile), "a profile that loads survives a save");
}

}  // namespace zarvo
