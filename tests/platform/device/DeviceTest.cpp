#include <filesystem>

#include "platform/device/Device.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using DeviceTest = EngineTest;

struct LinkHost : Host {
  bool OpenUrl(const std::string& url) override { return !opened.emplace_back(url).empty(); }

  std::vector<std::string> opened;
};

TEST_F(DeviceTest, SettingsTakeThePlaceOfWhatIsDetected) {
  options.settings = {{"country", "it"}, {"language", "zh_TW"}, {"online", "false"}, {"date", "2030-02-01"}};
  Relaunch();
  Host host;
  Device::Attach(host, {.country = "FR", .gpu = "Detected"});
  EXPECT_EQ(Device::Facts().country, "IT");
  EXPECT_EQ(Device::Facts().language, SystemLanguage::ChineseTraditional);
  EXPECT_EQ(Device::Facts().gpu, "Detected");
  EXPECT_FALSE(Device::IsOnline());

  using namespace std::chrono;
  Step(1, 13 * 3600);
  EXPECT_TRUE(Device::Now() == sys_days(2030y / 2 / 2) + 1h);
}

TEST_F(DeviceTest, TheFreeBytesAreThoseOfTheDataFoldersDiskUnlessASettingGivesThem) {
  namespace fs = std::filesystem;
  fs::create_directories(options.dataFolder);
  // The disk may change between the readings, so the game's one lies between two of the library's.
  const std::uintmax_t before = fs::space(options.dataFolder).available;
  const std::optional<std::uint64_t> measured = Device::FreeBytes();
  const std::uintmax_t after = fs::space(options.dataFolder).available;
  ASSERT_TRUE(measured);
  EXPECT_GE(*measured, std::min(before, after));
  EXPECT_LE(*measured, std::max(before, after));

  options.settings = {{"free_bytes", "12345"}};
  Relaunch();
  EXPECT_EQ(Device::FreeBytes(), 12345);
  options.settings = {};
  Relaunch();
  // Gone while the game runs, as a removed card would be.
  fs::remove_all(options.dataFolder);
  EXPECT_EQ(Device::FreeBytes(), std::nullopt);
}

TEST(SystemLanguageTest, IsReadFromANameOrALocale) {
  using enum SystemLanguage;
  const std::pair<std::string_view, SystemLanguage> kCases[] = {
      {"German", German}, {"pt_BR", Portuguese}, {"zh-Hans-HK", ChineseSimplified},
      {"zh-", Chinese},   {"kok", Unknown},      {"", Unknown}};
  for (const auto& [text, language] : kCases) EXPECT_EQ(ParseSystemLanguage(text), language) << text;
}

TEST_F(DeviceTest, OnlyLinksReachTheSystem) {
  LinkHost host;
  Device::Attach(host);
  for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "https://example.org/"})
    Device::OpenUrl(url);
  EXPECT_THAT(host.opened, testing::ElementsAre("https://example.org/"));
}

}  // namespace
}  // namespace zarvo
