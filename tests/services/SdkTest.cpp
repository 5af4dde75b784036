/*
 * Drives the SDK with the fixture itself as listener, and writes what it is told into one list of
 * words, so that both the content and the order of the callbacks can be compared. Calls made on an
 * instance queue their callbacks, and Update() hands them over. The last test checks the text form
 * of a tracking event alone.
 */
#include "services/sdk/Dispatcher.h"
#include "services/sdk/PublishingSDK.h"
#include "services/telemetry/Events.h"
#include "services/telemetry/TrackingEvent.h"
#include "support/EngineTest.h"

namespace zarvo::PublishingSDK {
namespace {

using testing::ElementsAre;

class SdkTest : public EngineTest, public IPublishingListener {
 protected:
  void SDKReady() override { heard.emplace_back("ready"); }
  void AdWillDisplay(std::string_view, AdType) override { heard.emplace_back("shown"); }
  void AdWillNotDisplay(std::string_view, AdNotDisplayReason reason, AdType) override {
    heard.emplace_back(EnumName(reason));
  }
  void AdWasClosed(std::string_view, AdType) override { heard.emplace_back("closed"); }
  void OnError(SDKErrorCode code, std::string_view message) override {
    heard.push_back(std::string(EnumName(code)).append(message));
  }

  std::unique_ptr<PublishingSDK> Create(std::string gameKey = "1:1") {
    return PublishingSDK::CreateInstance(
        {.gameKey = gameKey, .gameVersion = "1", .enableTestMode = true, .eventsDescription = "{}"}, this);
  }

  std::vector<std::string> heard;
};

TEST_F(SdkTest, CallbacksAndRefusalsComeInOrderAndOnlyWhenTheQueueIsDrained) {
  // An empty key gives no instance, and its error is heard at once, without an Update().
  EXPECT_FALSE(Create(""));
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("INVALID_PARAMETERS"));

  const auto sdk = Create();
  // One instance may live at a time: while sdk is held, a second Create gives null.
  EXPECT_FALSE(Create());
  sdk->ShowInterstitial("menu");
  sdk->Close();
  sdk->Pause();
  EXPECT_THAT(heard, ElementsAre());
  sdk->Update();
  EXPECT_THAT(heard, ElementsAre("ready", "NO_AD_AVAILABLE", "SDK_IS_CLOSED"));
  EXPECT_EQ(sdk->GetLink(LinkCategory::SUPPORT, "KOVB", ""), "support.html");
}

TEST_F(SdkTest, NoWaitForTheMainThreadLastsForEver) {
  bool ran = false;
  // Already on the main thread, the call runs in place instead of waiting for a drain.
  Dispatcher::RunOnMainThread([&ran] { ran = true; });
  EXPECT_TRUE(ran);

  // The end of an advert makes the library's thread wait for a drain, which never comes.
  const auto sdk = Create();
  sdk->ShowIncentivizedAd("menu");
  EXPECT_TRUE(sdk->OnBackPressed());
  sdk->Close();
  sdk->Update();
  EXPECT_THAT(heard, ElementsAre("ready", "shown", "closed"));
}

TEST(TrackingEventTest, IsFourLinesWithItsTextsEscaped) {
  // The quote and the line break in the country each become two characters, so the text cannot add
  // a fifth line.
  const Tracking::UserDemographicsInfoEvent event{"I\"T\n", 30,
                                                  Tracking::UserGender::TRACKING_USER_GENDER_NOT_SHARED};
  EXPECT_EQ(TrackingEventOf(event).ToString(),
            "{\n\"id\":187101,\n\"parameters\":{\"consentCountry\":\"I\\\"T\\n\",\"userAge\":30,"
            "\"userGender\":214607}\n}");
}

}  // namespace
}  // namespace zarvo::PublishingSDK
