/*
 * Checks that a Bundle, a zip archive, serves its entries as resources and turns damage, excessive
 * sizes and links into a ContentError. The fixture writes a small archive to a temporary folder,
 * and the tests read it, spoil it or add to it. Expected messages name the entry, the archive or
 * the reason.
 */
#include <zip.h>

#include "platform/assets/Bundle.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kLyrics = "la la la, and again la";

class BundleTest : public EngineTest {
 protected:
  BundleTest() {
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    // The archive refers to the buffer until zip_close writes it, so the data must live that long.
    // The 0 leaves its ownership with the caller.
    zip_file_add(archive, "Songs/la.txt", zip_source_buffer(archive, kLyrics.data(), kLyrics.size(), 0), 0);
    // Stored without compression, the lyrics stand as plain text in the archive, where the damage
    // test can find and replace a word.
    zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
    zip_close(archive);
  }

  const std::string path = folder / "songs";
};

TEST_F(BundleTest, ItsFilesAreResourcesForAsLongAsItIsKept) {
  auto bundle = std::make_shared<Bundle>(path);
  Resources::Mount(bundle);
  EXPECT_EQ(Resources::Read("Songs\\la.txt").bytes, kLyrics);
  // This drops the last owner the test has. Mounting must not keep the bundle alive, so the read
  // fails.
  bundle.reset();
  EXPECT_THAT([] { Resources::Read("Songs/la.txt"); },
              ThrowsMessage<ContentError>(HasSubstr("Songs/la.txt")));
}

TEST_F(BundleTest, DamageIsAnErrorThatNamesTheFile) {
  const std::string whole = ReadFile(path);
  // Three kinds of damage: the end of the archive, where its directory lies, is cut off; a word is
  // replaced by one of equal length, so that only the checksum differs; the file is empty.
  for (const std::string& damaged :
       {whole.substr(0, whole.size() / 2), ReplaceAll(whole, "again", "agony"), {}}) {
    WriteFile(path, damaged);
    EXPECT_THAT([this] { Bundle(path).Read("Songs/la.txt"); }, ThrowsMessage<ContentError>(HasSubstr(path)));
  }
}

TEST_F(BundleTest, AnEntryLargerThanItsKindMayBeIsRefusedBeforeItIsRead) {
  // Compressed, a large scene takes little room in the bundle.
  const std::string scene(300 << 10, ' ');
  // Scene and picture both have 300 * 1024 = 307200 bytes, so the refusal of one alone shows that
  // the limit depends on the kind of entry.
  const std::string picture(300 << 10, 'p');
  zip_t* archive = zip_open(path.c_str(), 0, nullptr);
  zip_file_add(archive, "Scenes/Huge.json", zip_source_buffer(archive, scene.data(), scene.size(), 0), 0);
  zip_file_add(archive, "Venues/Sign.png", zip_source_buffer(archive, picture.data(), picture.size(), 0), 0);
  zip_close(archive);
  const Bundle bundle(path);
  EXPECT_THAT([&] { bundle.Read("Scenes/Huge.json"); },
              ThrowsMessage<ContentError>(HasSubstr("more than the")));
  EXPECT_THAT([&] { bundle.CheckEntrySizes(); },
              ThrowsMessage<ContentError>(HasSubstr("Scenes/Huge.json claims 307200 bytes")));
  EXPECT_EQ(bundle.Read("Venues/Sign.png").bytes, picture);
  EXPECT_EQ(bundle.Read("Songs/la.txt").bytes, kLyrics);
}

TEST_F(BundleTest, AKeptBundleIsOpenedFromTheFileThatWasCheckedAndNeverThroughALink) {
  const KeptFile kept{folder.Path(), "songs"};
  const Bundle bundle(kept);
  EXPECT_EQ(bundle.Read("Songs/la.txt").bytes, kLyrics);
  EXPECT_EQ(bundle.FileSize(), ReadFile(path).size());
  EXPECT_NO_THROW(bundle.CheckEntrySizes());

  // The link leads to a good bundle, so the refusal can only come from the link itself.
  std::filesystem::create_symlink(path, folder / "linked");
  EXPECT_THAT(
      [this] {
        Bundle(KeptFile{folder.Path(), "linked"});
      },
      ThrowsMessage<ContentError>(HasSubstr("link")));
  EXPECT_THAT(
      [this] {
        Bundle(KeptFile{folder.Path(), "none"});
      },
      ThrowsMessage<ContentError>(HasSubstr("missing")));
}

}  // namespace
}  // namespace zarvo
