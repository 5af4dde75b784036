#pragma once

#include <string>
#include <string_view>

namespace zarvo {

// Which rules for children apply to a player of some age in one country. An age of -1, which has not
// been asked yet, counts as a child's.
class KidRules {
 public:
  // `country` is a code in capitals.
  explicit KidRules(std::string country) : country_(std::move(country)) {}

  bool IsApplyKidRuleCOPPA_CCPA(int age) const;
  bool IsApplyKidRuleOFT(int age) const;
  bool IsApplyKidRuleGDPR(int age) const;
  // The rest of the world.
  bool IsApplyKidRule_RotW(int age) const;
  bool IsApplyKidRuleRussian(int age) const;

  // Any of them but the Russian one.
  bool IsApplyKidRule(int age) const;
  // None of the five.
  bool IsNotUnderageUser(int age) const { return !IsApplyKidRule(age) && !IsApplyKidRuleRussian(age); }
  // The age may not be stored.
  bool CheckCOPPA(int age) const;

 private:
  bool IsIn(std::string_view countries) const;

  std::string country_;
};

}  // namespace zarvo
