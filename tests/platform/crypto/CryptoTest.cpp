#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"

namespace zarvo {
namespace {

TEST(Crypto, Base64KeepsLengthsAndRefusesWhatIsNotBase64) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  EXPECT_EQ(DecodeBase64("Zm9v\r\nZg==\n"), "foof");
  for (const char* text : {"=", "====", "Zg", "Zg==Zg==", "Z!9v"})
    EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

TEST(Crypto, ACheckSumCanBeTakenInPieces) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
  EXPECT_EQ(Crc32("6789", Crc32({}, Crc32("12345"))), 0xCBF43926);
}

}  // namespace
}  // namespace zarvo
