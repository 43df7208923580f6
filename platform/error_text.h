#pragma once

#include <string>
#include <string_view>

#include "base/system_locale.h"

namespace koyomaru {

// The text of the application's error box: the message, with a "." appended when its last
// character (a double-byte character of the system's code page counts as one) sorts after "."
// byte by byte.
std::string ErrorBoxText(std::string_view message, const SystemLocale& system);

// The text of the last-chance box for an error that escaped start-up: its class and message.
std::string LastChanceText(std::string_view className, std::string_view message,
                           const SystemLocale& system);

inline constexpr const char* kLastChanceCaption = "ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ";

}  // namespace koyomaru
