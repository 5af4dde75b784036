#include "platform/base/Error.h"
#include "platform/render/PictureBudget.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

TEST(TextureTest, APictureSurvivesBeingWrittenAndRead) {
  Texture original(1, 2);
  std::ranges::copy(std::array<std::uint8_t, 8>{255, 0, 0, 255, 0, 64, 128, 128}, original.Edit());
  EXPECT_EQ(Texture::Load({"Two.png", original.ToPng()})->Pixels(), original.Pixels());
}

// A copy of `png` whose header gives another size; past its header it is the same.
std::string WithSize(std::string png, std::uint32_t width, std::uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  return png;
}

TEST(TextureTest, ADamagedPictureIsAnErrorThatNamesItAndSaysWhatIsWrong) {
  const std::string whole = Texture(64, 64).ToPng();
  constexpr std::string_view kNoPng = "this is no PNG picture", kTooLarge = "no side may be longer than 8192";
  const std::pair<std::string, std::string_view> cases[] = {
      {std::string(), kNoPng},
      {"GIF89a", kNoPng},
      {whole.substr(0, whole.size() / 2), kNoPng},
      {WithSize(whole, 0, 64), kNoPng},
      {WithSize(whole, 8193, 64), kTooLarge},
      {WithSize(whole, 64, 1 << 20), kTooLarge},
      // Past what the decoder itself reads, and past what an int holds.
      {WithSize(whole, 1 << 25, 64), kTooLarge},
      {WithSize(whole, 64, 0xffffffff), kTooLarge},
  };
  for (const auto& [bytes, message] : cases) {
    EXPECT_THAT(
        [&] {
          Texture::Load({"Art/Poster.png", bytes});
        },
        testing::ThrowsMessage<ContentError>(
            testing::AllOf(testing::StartsWith("Art/Poster.png: "), testing::HasSubstr(message))))
        << bytes.size() << " bytes";
  }
}

TEST(TextureTest, PicturesOverTheBudgetThatTheirThreadHoldsAreRefusedFromTheirHeaders) {
  const std::string tile = Texture(64, 64).ToPng();
  constexpr std::uint64_t kTile = 64 * 64 * 4;
  {
    const PictureBudget budget(3 * kTile);
    for (int i = 0; i < 3; ++i) Texture::Load({"Art/Tile.png", tile});
    EXPECT_THAT(
        [&] {
          Texture::Load({"Art/Fourth.png", tile});
        },
        testing::ThrowsMessage<ContentError>(testing::AllOf(testing::StartsWith("Art/Fourth.png: "),
                                                            testing::HasSubstr("more than the 49152"))));
    EXPECT_EQ(budget.Spent(), 3 * kTile);
  }
  {
    // A header that claims the largest picture is refused before its pixels could be made.
    const PictureBudget budget(PictureBudget::kScene);
    EXPECT_THROW(Texture::Load({"Art/Claims.png", WithSize(tile, 8192, 8192)}), ContentError);
    EXPECT_EQ(budget.Spent(), 0);
  }
  // Without a budget only the sides are capped.
  EXPECT_EQ(Texture::Load({"Art/Tile.png", tile})->Width(), 64);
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

TEST_F(LoadedTextureTest, ASceneWhosePicturesTogetherGoOverItsBudgetIsRefused) {
  // 36 MiB each, as the headers say: one fits a scene's budget, two do not.
  const std::string png = WithSize(Texture(1, 1).ToPng(), 4096, 2304);
  WriteResource("Art/Left.png", png);
  WriteResource("Art/Right.png", png);
  const auto sprites = [](std::string_view second) {
    return fmt::format(R"({{"children": [{{"SpriteRenderer": {{"sprite": "Art/Left"}}}},
                                       {{"SpriteRenderer": {{"sprite": "{}"}}}}]}})",
                       second);
  };
  EXPECT_THAT([&] { LoadScene(sprites("Art/Right")); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("Art/Right.png")));
  EXPECT_NO_THROW(LoadScene(sprites("Art/Left")));
}

}  // namespace
}  // namespace zarvo
