#include "core/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace sw {

std::optional<double> toNumber(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    std::string_view s = text.substr(begin, end - begin);
    // from_chars reads the same in every process locale (strtod would take "12,5" in a
    // German one and refuse "12.5"); a sign and a 0x prefix are read here.
    const bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
    auto format = std::chars_format::general;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        format = std::chars_format::hex;
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(s.data(), s.data() + s.size(), value, format);
    // Also refuses "nan", "inf" and out-of-range texts such as "1e999".
    if (error != std::errc() || stop != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

double numberOr(std::string_view text, double fallback) {
    return toNumber(text).value_or(fallback);
}

std::string formatNumber(double x) {
    if (!std::isfinite(x)) return "0";
    if (x == 0) return "0";  // no "-0"
    // As printf's %.14g in the C locale, whatever locale the process runs in.
    char buffer[32];
    const auto stop =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 14).ptr;
    return std::string(buffer, stop);
}

double floorMod(double x, double step) {
    return x - std::floor(x / step) * step;
}

double floorTo(double x, double step) {
    if (!std::isfinite(x) || !(step > 0)) return x;
    // Decimal steps are not exact in binary: 32.19 / 0.01 is 3218.9999999999995, which a
    // plain floor would bring down to 32.18, and applied every frame would wear a live
    // value down. A quotient within rounding error of a whole number counts as that
    // number, and 1/step steps divide by their whole reciprocal to land on the nearest
    // double.
    const double perUnit = std::round(1 / step);
    const bool decimal = perUnit >= 1 && std::fabs(perUnit * step - 1) < 1e-12;
    const double q = decimal ? x * perUnit : x / step;
    const double nearest = std::round(q);
    const double whole =
        std::fabs(q - nearest) <= 1e-9 * std::max(1.0, std::fabs(q)) ? nearest : std::floor(q);
    return decimal ? whole / perUnit : whole * step;
}

double inMiles(double km) {
    return floorTo(km / kKmPerMile, 0.1);
}

double roundHalfUp(double x) {
    return std::floor(x + 0.5);
}

std::string timeText(double seconds) {
    // No duration is negative, and from 2^53 on a double holds no longer every whole second
    // (and far on, none that an integer holds): such a value is damaged, not a time.
    if (!std::isfinite(seconds) || seconds < 0 || seconds >= 0x1p53) return kNoValueText;
    const auto total = static_cast<long long>(std::floor(seconds));
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return buffer;
}

std::vector<std::string>& split(std::string_view text, char separator,
                                std::vector<std::string>& into) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            into.emplace_back(text.substr(start));
            return into;
        }
        into.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    return pieces;
}

}  // namespace sw
