/*
 * Converts between loosely typed JSON values and plain texts or numbers. The member functions
 * first make sure of the object and the key, then hand over to textOf or numberOf, so a member
 * converts exactly as a bare value does.
 */
#include "core/jsonvalues.h"

#include <cmath>
#include <cstdint>

#include "core/numbers.h"

namespace sw {

std::string textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return formatNumber(value.get<double>());
    return {};
}

std::string memberText(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    return it == object.end() ? std::string() : textOf(*it);
}

std::optional<double> numberOf(const nlohmann::json& value) {
    if (value.is_number()) {
        const double x = value.get<double>();
        return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
    }
    if (value.is_string()) return toNumber(value.get<std::string>());
    return std::nullopt;
}

std::optional<double> findNumber(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end()) return std::nullopt;
    return numberOf(*it);
}

double memberNumber(const nlohmann::json& object, const char* key) {
    return findNumber(object, key).value_or(0);
}

nlohmann::json jsonNumber(double x) {
    if (!std::isfinite(x)) return 0;
    // Below 9e15 every whole number is exact in a double and fits 64 bits: 3600.0 becomes 3600,
    // while 15.5 and 1e16 stay doubles.
    if (x == std::floor(x) && std::fabs(x) < 9e15) return static_cast<std::int64_t>(x);
    return x;
}

}  // namespace sw
