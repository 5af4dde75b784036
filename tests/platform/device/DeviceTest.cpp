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
