#pragma once

// Opens the music company's legal pages: those of the build's privacy site or, without one, the packaged
// copies.
namespace zarvo::LegalPages {

void OpenPrivacyPolicy();
void OpenTermsOfUse();
void OpenEndUserLicenseAgreement();

}  // namespace zarvo::LegalPages
