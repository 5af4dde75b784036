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

class LoadedTextureTest : public EngineTest {};

// On the main thread the pixels come from the workers, and they are the same whoever asks first.
TEST_F(LoadedTextureTest, PicturesLoadedOnTheMainThreadArriveWhole) {
  Texture original(37, 23);
  std::uint8_t* pixel = original.Edit();
  for (std::size_t i = 0; i < original.Pixels().size(); ++i) pixel[i] = i % 4 == 3 ? 255 : (i * 7) % 256;
  const std::string png = original.ToPng();

  std::vector<std::shared_ptr<Texture>> loaded;
  for (int i = 0; i < 24; ++i) loaded.push_back(Texture::Load({"Many.png", png}));
  for (const auto& texture : loaded) {
    EXPECT_EQ(texture->Size(), Vec2(37, 23));
    EXPECT_EQ(texture->Pixels(), original.Pixels());
    EXPECT_TRUE(texture->IsOpaque());
  }
}

// Past its header such a picture is found damaged only when it is decoded: it is drawn as nothing.
TEST_F(LoadedTextureTest, APictureDamagedInsideIsLoggedAndClear) {
  std::string png = Texture(8, 4).ToPng();
  png[png.find("IDAT") + 4] = '\xff';  // the compression's first byte
  const std::shared_ptr<Texture> texture = Texture::Load({"Art/Torn.png", png});
  EXPECT_EQ(texture->Size(), Vec2(8, 4));
  EXPECT_EQ(texture->Pixels(), std::vector<std::uint8_t>(8 * 4 * 4));
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("Art/Torn.png: the picture is damaged")));
}

}  // namespace
}  // namespace zarvo
