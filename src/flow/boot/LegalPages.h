#pragma once

// Opens the music company's legal pages: those of the build's privacy site or, without one, the packaged
// copies. The customer care's page is the publisher's, or the packaged one while its SDK is not up.
namespace zarvo::LegalPages {

void OpenPrivacyPolicy();
void OpenTermsOfUse();
void OpenEndUserLicenseAgreement();
void OpenCustomerCare();

}  // namespace zarvo::LegalPages
