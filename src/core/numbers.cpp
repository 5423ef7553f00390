#include "core/numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sw {

std::optional<double> toNumber(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    if (begin == end) return std::nullopt;
    const std::string s(text.substr(begin, end - begin));
    // strtod would also take "nan", "inf" and "infinity"; the host never means those.
    for (char c : s) {
        if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E' && c != 'x' &&
            c != 'X' && !std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    char* stop = nullptr;
    const double value = std::strtod(s.c_str(), &stop);
    if (stop != s.c_str() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double numberOr(std::string_view text, double fallback) {
    return toNumber(text).value_or(fallback);
}

std::string formatNumber(double x) {
    if (!std::isfinite(x)) return "0";
    if (x == 0) return "0";  // no "-0"
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14g", x);
    return buffer;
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

double roundHalfUp(double x) {
    return std::floor(x + 0.5);
}

std::string timeText(double seconds) {
    const long long total =
        std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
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
