#pragma once

#include <string>
#include <string_view>

// Between seconds and texts such as "00:01:02.500". In a format, a run of h, m, s or f stands for that
// many digits of the hours, minutes, seconds or second's fraction. Every other character stands for
// itself, as does all between single quotes.
namespace zarvo::TimerConvert {

// To the nearest millisecond, and without a sign.
std::string FloatToTime(float seconds, std::string_view format);
std::string IntToTime(int seconds, std::string_view format);

// Throws std::invalid_argument unless the whole text fits the format.
float StringToTime(std::string_view text, std::string_view format);

}  // namespace zarvo::TimerConvert
