// Number conversions and the number forms shown and written everywhere in the app.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw {

// Decimal text to a finite number; nullopt for anything else (empty, "abc", "nan", "1e999").
// Blanks around the number are allowed, as the host's texts sometimes carry them.
std::optional<double> toNumber(std::string_view text);
// toNumber, or `fallback` when the text is not a number.
double numberOr(std::string_view text, double fallback);

// Shortest decimal form with at most 14 significant digits: 15, not 15.0; 182.11.
std::string formatNumber(double x);

// Modulo whose result has the sign of the divisor.
double floorMod(double x, double step);
// Brought down to a multiple of `step`: x - (x mod step), exact for decimal steps
// (32.19 stays 32.19 at 0.01, 0.3 stays 0.3 at 0.1).
double floorTo(double x, double step);
// Kilometres (or km/h) as the screens show them in miles (or mph): brought down to 0.1.
inline constexpr double kKmPerMile = 1.609344;
double inMiles(double km);

// Rounding half up: floor(x + 0.5).
double roundHalfUp(double x);

// What a screen shows for a value that cannot be shown.
inline constexpr const char* kNoValueText = "---";

// Seconds as H:MM:SS: whole hours without leading zeros (3725 gives "1:02:05"); kNoValueText
// for a negative or non-finite number or one of 2^53 or more.
std::string timeText(double seconds);

// Splits at every `separator`, keeping empty pieces ("1,2,,4" gives four pieces; "" one).
std::vector<std::string> split(std::string_view text, char separator);
// The same, appending the pieces to `into` and returning it.
std::vector<std::string>& split(std::string_view text, char separator,
                                std::vector<std::string>& into);

}  // namespace sw
