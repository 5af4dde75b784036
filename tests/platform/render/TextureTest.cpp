#include "platform/base/Error.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

TEST(TextureTest, APictureSurvivesBeingWrittenAndRead) {
  Texture original(1, 2);
  std::ranges::copy(std::array<std::uint8_t, 8>{255, 0, 0, 255, 0, 64, 128, 128}, original.Edit());
  EXPECT_EQ(Texture::Load({"Two.png", original.ToPng()})->Pixels(), original.Pixels());
}

TEST(TextureTest, ADamagedPictureIsAnErrorThatNamesIt) {
  const std::string whole = Texture(64, 64).ToPng();
  std::string huge = whole;
  huge[17] = 0x10;  // in the width
  for (const std::string& bytes :
       {std::string(), std::string("GIF89a"), whole.substr(0, whole.size() / 2), huge}) {
    EXPECT_THAT(
        [&] {
          Texture::Load({"Art/Poster.png", bytes});
        },
        testing::ThrowsMessage<ContentError>(testing::StartsWith("Art/Poster.png: ")));
  }
}

}  // namespace
}  // namespace zarvo
