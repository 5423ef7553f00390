// Test helpers for GATT values: byte strings written as hex ("05 FA 00"), and a check of a
// flags-driven decoder against every combination of its optional fields.
#pragma once

#include "host/ble/decoded.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sw::ble {

inline Bytes hex(std::string_view text) {
    Bytes out;
    std::string digits;
    for (char c : text) {
        if (c == ' ') continue;
        digits += c;
        if (digits.size() == 2) {
            out.push_back(static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return out;
}

// One optional field: its flag bit, its bytes, the numbers they stand for, and how to read them
// back from the decoded value (nullopt when the field is absent).
template <typename T>
struct OptionalField {
    std::uint16_t flag;
    Bytes bytes;
    std::vector<double> expected;
    std::function<std::optional<std::vector<double>>(const T&)> read;
    bool presentWhenClear = false;
};

// For every subset of `fields`: flags (of `flagBytes` bytes), then `head`, then the fields of the
// subset in table order must decode to exactly those fields, and every shorter prefix must be
// refused. Stops at the first combination that fails.
template <typename T>
void checkEveryCombination(std::size_t flagBytes, const Bytes& head,
                           const std::vector<OptionalField<T>>& fields,
                           Decoded<T> (*decode)(ByteView)) {
    for (unsigned subset = 0; subset < (1u << fields.size()); ++subset) {
        std::uint32_t flags = 0;
        Bytes body = head;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const bool present = subset >> i & 1;
            if (present != fields[i].presentWhenClear) flags |= fields[i].flag;
            if (present) body.insert(body.end(), fields[i].bytes.begin(), fields[i].bytes.end());
        }
        Bytes value;
        for (std::size_t b = 0; b < flagBytes; ++b) value.push_back(flags >> (8 * b) & 0xFF);
        value.insert(value.end(), body.begin(), body.end());

        const std::string where = "flags " + std::to_string(flags);
        const Decoded<T> decoded = decode(value);
        if (!decoded) {
            ADD_FAILURE() << where << ": " << decoded.error();
            return;
        }
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const bool present = subset >> i & 1;
            const auto got = fields[i].read(*decoded);
            if (present ? got != fields[i].expected : got.has_value()) {
                ADD_FAILURE() << where << ": field " << i << " read wrong";
                return;
            }
        }
        for (std::size_t n = 0; n < value.size(); ++n) {
            if (decode(ByteView(value).first(n))) {
                ADD_FAILURE() << where << ": accepted the first " << n << " bytes";
                return;
            }
        }
    }
}

// Wraps an optional scalar for OptionalField::read.
template <typename V>
std::optional<std::vector<double>> asList(const std::optional<V>& v) {
    if (!v) return std::nullopt;
    return std::vector<double>{static_cast<double>(*v)};
}

}  // namespace sw::ble
