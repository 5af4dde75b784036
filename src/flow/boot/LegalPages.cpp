/*
 * Picks the address of each legal or support page and hands it to Game's web view.
 */
#include "flow/boot/LegalPages.h"

#include "flow/state/Game.h"
#include "services/sdk/PublishingSDKManager.h"

namespace zarvo::LegalPages {
namespace {

constexpr std::string_view kSite = ZARVO_PRIVACY_SITE;

void Open(std::string_view path, std::string_view packagedPage) {
  // The paths begin with a slash, so the site is to be given without one at its end.
  Game::OpenWebView(kSite.empty() ? std::string(packagedPage) : std::string(kSite).append(path));
}

}  // namespace

void OpenPrivacyPolicy() { Open("/", "privacy.html"); }

void OpenTermsOfUse() { Open("/terms/", "terms.html"); }

void OpenEndUserLicenseAgreement() { Open("/eula/", "eula.html"); }

void OpenCustomerCare() {
  // The link may name the player, so it is not logged.
  const PublishingSDKManager* sdk = PublishingSDKManager::Instance();
  const std::string link = sdk ? sdk->GetCustomerCareUrl() : std::string();
  // No SDK and an empty link both lead to the packaged page.
  Game::OpenWebView(link.empty() ? "support.html" : link);
}

}  // namespace zarvo::LegalPages
