#include "host/bluetooth/spindownbridge.h"

#include "host/trainercontrol.h"

namespace sw::ble {

namespace {

constexpr std::uint8_t kResponseCode = 0x80;

std::string lowerHex(const Bytes& bytes) {
    return hexBytes(bytes, false);
}

}  // namespace

std::string unsupportedSpindownReply() {
    return lowerHex({kResponseCode, ftmsOpCode(SpinDownControl{}),
                     static_cast<std::uint8_t>(FtmsResult::OpCodeNotSupported)});
}

SpindownStep SpindownBridge::command(const std::string& hex, bool supported) {
    const auto bytes = parseHexBytes(hex);
    if (!bytes || bytes->empty()) return {};
    const std::uint8_t op = bytes->front();
    if (op == 0xAB) {
        if (!supported) return {std::nullopt, unsupportedSpindownReply()};
        m_outcome = Outcome::Pending;
        m_coastEnded = false;
        return {SpinDownControl{SpinDownCommand::Start}, std::nullopt};
    }
    if (op == 0xA8 && bytes->size() == 2) {
        m_level = (*bytes)[1];
        return {SetTargetResistance{m_level}, std::nullopt};
    }
    if (op == 0xB2) {
        m_coastEnded = true;
        return outcome();
    }
    return {};
}

SpindownStep SpindownBridge::response(const FtmsResponse& response) {
    if (response.result == FtmsResult::Success) return {};
    m_outcome = Outcome::Failure;
    m_failure = lowerHex(
        {kResponseCode, response.requestOpCode, static_cast<std::uint8_t>(response.result)});
    // The screen learns of a refused start at once: it has no other way to find out.
    m_coastEnded = true;
    return outcome();
}

SpindownStep SpindownBridge::status(SpinDownState state) {
    if (state == SpinDownState::Success) m_outcome = Outcome::Success;
    if (state == SpinDownState::Error) {
        m_outcome = Outcome::Failure;
        m_failure = lowerHex({static_cast<std::uint8_t>(FtmsStatusCode::SpinDownStatus),
                              static_cast<std::uint8_t>(state)});
    }
    return outcome();
}

SpindownStep SpindownBridge::outcome() {
    if (!m_coastEnded || m_outcome == Outcome::Pending) return {};
    m_coastEnded = false;
    if (m_outcome == Outcome::Failure) return {std::nullopt, m_failure};
    // "c2", the level the run ended at, and a coast-down time the standard does not report.
    return {std::nullopt, lowerHex({0xC2, m_level, 0x00, 0x00})};
}

}  // namespace sw::ble
