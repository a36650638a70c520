#pragma once
// Text: how numbers and truth values read in the game's texts and log lines.
//   booleans "True" / "False"; integers plain decimal with a leading minus where negative;
//   floats and doubles in the shortest form that reads back to the same value, integral values
//   without a fraction ("20", not "20.0"); non-finite values as "NaN", "Infinity", "-Infinity".
#include <cstdint>
#include <string>

namespace engine {

std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(long value);
std::string ToText(long long value);
std::string ToText(unsigned value);
std::string ToText(unsigned long value);
std::string ToText(unsigned long long value);
std::string ToText(float value);
std::string ToText(double value);
// Fixed decimals, rounding an exact tie away from zero ("59.125" with 2 gives "59.13").
std::string ToFixed(double value, int decimals);

}  // namespace engine
