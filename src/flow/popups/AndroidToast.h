#pragma once

#include <string_view>

// Short notices that need no answer.
namespace zarvo::AndroidToast {

inline constexpr float TIME_SHOW_POPUP = 2;

// Tells the player that the back key does nothing here, at most once in TIME_SHOW_POPUP seconds.
void ShowCannotBack();
void ShowToast(std::string_view text);

}  // namespace zarvo::AndroidToast
