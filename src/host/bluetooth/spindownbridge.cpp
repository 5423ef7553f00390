/*
 * Joins two things that can come in either order during a spin-down run: the screen's word that
 * the coast has ended and the trainer's verdict. command(), response() and status() each record
 * their part and return what outcome() makes of it, which is a reply only once both are there.
 * Nothing is sent from here; the caller carries out the returned step.
 */
#include "host/bluetooth/spindownbridge.h"

#include "core/hostcommands.h"
#include "core/overloaded.h"

namespace sw::ble {

namespace {

constexpr std::uint8_t kResponseCode = 0x80;

std::string lowerHex(const Bytes& bytes) {
    return hexBytes(bytes, false);
}

}  // namespace

std::string unsupportedSpindownReply() {
    return lowerHex({kResponseCode, controlPointOpCode(SpinDownControl{}),
                     static_cast<std::uint8_t>(FtmsResult::OpCodeNotSupported)});
}

SpindownStep SpindownBridge::command(const std::string& hex, bool supported) {
    const auto command = SpindownCommand::decode({SpindownCommand::kMode, hex});
    if (!command) return {};
    return std::visit(Overloaded{
                          [&](const SpindownStart&) -> SpindownStep {
                              if (!supported) return {std::nullopt, unsupportedSpindownReply()};
                              // Both are reset so that the first run's verdict can't answer for
                              // the second.
                              m_outcome = Outcome::Pending;
                              m_coastEnded = false;
                              return {SpinDownControl{SpinDownCommand::Start}, std::nullopt};
                          },
                          [&](const SpindownLevel& l) -> SpindownStep {
                              // Kept because the reply to a successful run repeats the level.
                              m_level = l.level;
                              return {SetTargetResistance{m_level}, std::nullopt};
                          },
                          [&](const SpindownCoasted&) {
                              m_coastEnded = true;
                              // Replies at once if the verdict came first; otherwise the reply
                              // waits for status().
                              return outcome();
                          },
                      },
                      command->step);
}

SpindownStep SpindownBridge::response(const FtmsResponse& response) {
    // Success here means only that the request was accepted; the run's own verdict comes through
    // status().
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
    // Cleared so that a repeated status gives no second reply. With level 0x1E, a successful run
    // replies "c21e0000".
    m_coastEnded = false;
    if (m_outcome == Outcome::Failure) return {std::nullopt, m_failure};
    // "c2", the level the run ended at, and a coast-down time the standard does not report.
    return {std::nullopt, lowerHex({0xC2, m_level, 0x00, 0x00})};
}

}  // namespace sw::ble
