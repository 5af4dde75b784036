/*
 * Decides by two tests, an age below a limit and a country found in a space-separated list. The
 * limits are exclusive: in FR a player of 15 falls under the GDPR rule and one of 16 does not.
 */
#include "flow/state/KidRules.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace zarvo {
namespace {

constexpr std::string_view countryCOPPA_CCPA = "US AS UM GU MP PR VI";
constexpr std::string_view countryOFT_13 = "AU NZ";
constexpr std::string_view countryOFT_16 = "CX CC NF CK NU TK";
constexpr std::string_view countryGDPR =
    "BE BG CZ DK DE EE IE ES FR HR IT CY LV LT LU HU MT NL AT PL PT RO SI SK FI SE GR BM GI AX CP GF "
    "PF TF GP MQ YT NC RE BL MF PM LI AW BQ CW SX NO SJ IB IC EA GB AI BM AQ IO VG DG FK IS GG IM JE "
    "MS PN SH GS TC WF KY *N/A";
constexpr std::string_view Age13Limit = "US AU NZ CX CC NF CK NU TK AS GU MP PR VI UM";
constexpr std::string_view Age16Limit =
    "EU BE BG CZ DK DE EE IE EL ES FR HR IT CY LV LT LU HU MT NL AT PL PT RO SI SK FI SE GR BM GI AX "
    "CP GF PF TF GP MQ YT NC RE BL MF PM VF LI AW BQ CW SX NO SJ IB IC EA GB AI BM AQ IO VG KI DG FK "
    "IS GG IM JE MS PN SH GS TC WF KY *N/A";

}  // namespace

bool KidRules::IsApplyKidRuleCOPPA_CCPA(int age) const { return age < 13 && IsIn(countryCOPPA_CCPA); }

bool KidRules::IsApplyKidRuleOFT(int age) const {
  return (age < 13 && IsIn(countryOFT_13)) || (age < 16 && IsIn(countryOFT_16));
}

bool KidRules::IsApplyKidRuleGDPR(int age) const { return age < 16 && IsIn(countryGDPR); }

bool KidRules::IsApplyKidRule_RotW(int age) const {
  // The OFT_16 countries are not excluded, so a 12-year-old in CX meets both this rule and the OFT
  // one.
  return age < 13 && !IsIn(countryCOPPA_CCPA) && !IsIn(countryOFT_13) && !IsIn(countryGDPR);
}

bool KidRules::IsApplyKidRuleRussian(int age) const { return age < 18 && country_ == "RU"; }

bool KidRules::IsApplyKidRule(int age) const {
  return IsApplyKidRuleCOPPA_CCPA(age) || IsApplyKidRuleOFT(age) || IsApplyKidRuleGDPR(age) ||
         IsApplyKidRule_RotW(age);
}

bool KidRules::CheckCOPPA(int age) const {
  // Uses lists of its own, so the answer can differ from IsApplyKidRule: for age 12 in BR that
  // gives true and this false.
  return (age < 13 && IsIn(Age13Limit)) || (age < 16 && IsIn(Age16Limit));
}

bool KidRules::IsIn(std::string_view countries) const {
  // Compares whole entries, so part of a code never matches, and a repeated one such as BM does no
  // harm.
  return std::ranges::count(Split(countries, ' '), country_) > 0;
}

}  // namespace zarvo
