// The result of decoding one GATT value: the value, or the reason it was refused. A device may
// send anything, so no decoder throws; the host logs the reason and drops the value.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sw::ble {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

struct DecodeError {
    std::string reason;
};

template <typename T>
class Decoded {
public:
    Decoded(T value) : m_result(std::move(value)) {}
    Decoded(DecodeError error) : m_result(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(m_result); }
    const T& operator*() const { return std::get<T>(m_result); }
    const T* operator->() const { return &std::get<T>(m_result); }
    // Empty for a decoded value.
    std::string error() const {
        const auto* e = std::get_if<DecodeError>(&m_result);
        return e ? e->reason : std::string();
    }

private:
    std::variant<T, DecodeError> m_result;
};

}  // namespace sw::ble
