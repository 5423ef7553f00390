// The event dispatch: host events of any mode and payload in any ride state. The input is a
// text, one step a line: "MODE PAYLOAD" delivers a host event of phase "pause" (the payload
// "<false>" is JSON false), and a line starting with "@" sets the scene up or steps the ride
// (see steps()). Before every ride start (which clears the ride's figures) and at the end,
// no number in the state record may be NaN or infinite and the state must dump; at the end
// every line of every sample file must have its nine fields and no control character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/outsidejson.h"
#include "core/rideclock.h"
#include "core/ridecontrol.h"
#include "core/samplelog.h"
#include "core/settings.h"
#include "core/state.h"
#include "fuzzcore.h"

namespace sw::fuzz {
namespace {

// The state as the script driver's `state` step dumps it: every number finite, and the text
// written whatever the host sent (stateDump's own form, on the one JSON the check walked).
void checkState(const AppState& state) {
    const nlohmann::json dumped = stateToJson(state);
    const std::string where = nonFinite(dumped);
    require(where.empty(), "the state holds a number that is not finite at " + where);
    dumped.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void checkSampleFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(folder().path())) {
        if (entry.path().extension() != ".csv") continue;
        const std::string text = readText(entry.path().string());
        require(text.empty() || text.back() == '\n', "a sample file ends inside a line");
        std::string_view rest = text;
        while (!rest.empty()) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            rest.remove_prefix(std::min(rest.size(), line.size() + 1));
            require(std::count(line.begin(), line.end(), ',') == 8,
                    "a sample line without nine fields: " + std::string(line));
            require(std::none_of(line.begin(), line.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                    "a sample line with a control character");
        }
    }
}

// A whole number from a step's argument, 0 when it is none.
int wholeNumber(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

using Step = std::function<void(FuzzCore&, const std::string&)>;

// The harness's own steps: the ride control, the clock, the screen and the settings.
const std::unordered_map<std::string_view, Step>& steps() {
    static const std::unordered_map<std::string_view, Step> table = {
        {"@play", [](FuzzCore& c, const std::string&) { ridePlay(c.ctx, RideKind::Trainer); }},
        {"@play-gps",
         [](FuzzCore& c, const std::string&) { ridePlay(c.ctx, RideKind::PowerMeter); }},
        {"@pause", [](FuzzCore& c, const std::string&) { ridePause(c.ctx); }},
        {"@resume", [](FuzzCore& c, const std::string&) { rideResume(c.ctx); }},
        {"@end-power",
         [](FuzzCore& c, const std::string&) { rideConfirmEnd(c.ctx, RideKind::PowerMeter); }},
        {"@end-trainer",
         [](FuzzCore& c, const std::string&) { rideConfirmEnd(c.ctx, RideKind::Trainer); }},
        // Seconds on the wall clock (1 when the argument is none), then the one-second tick.
        {"@tick",
         [](FuzzCore& c, const std::string& a) {
             c.effects.wall += a.empty() ? 1 : wholeNumber(a);
             rideTick(c.state, c.effects.wall);
         }},
        {"@resumed", [](FuzzCore& c, const std::string&) { rideResumed(c.state, c.effects.wall); }},
        {"@page", [](FuzzCore& c, const std::string& a) { c.state.nowPage = a; }},
        {"@menu", [](FuzzCore& c, const std::string& a) { c.state.nowMenu = wholeNumber(a); }},
        // The four screen-presence flags as digits: trainer menu, info page, calibration,
        // spindown.
        {"@flags",
         [](FuzzCore& c, const std::string& a) {
             int* flags[] = {&c.state._menu2Load, &c.state._infoPageLoad, &c.state.inCalibration,
                             &c.state.inSpindown};
             for (std::size_t i = 0; i < std::size(flags); ++i)
                 *flags[i] = i < a.size() && a[i] == '1';
         }},
        // "@set FIELD JSON": a member of the settings document (a text when it is no JSON).
        {"@set",
         [](FuzzCore& c, const std::string& a) {
             const std::size_t space = a.find(' ');
             const std::string field = a.substr(0, space);
             const std::string value = space == std::string::npos ? "" : a.substr(space + 1);
             auto parsed = parseOutsideJson(value);
             c.state.decoded.set(field, parsed.is_discarded() ? nlohmann::json(value) : parsed);
         }},
    };
    return table;
}

void fillSlots(AppState& state, int& calls) {
    state.ble_listBack = [&calls] { ++calls; };
    state.piePower_back = [&calls](const PieLevels&, const PieLevels&) { ++calls; };
    state.ERG_SIM_back = [&calls](const std::string&) { ++calls; };
    state.setResis = [&calls](int) { ++calls; };
    state.calibration_back = [&calls](const std::string&) { ++calls; };
    state.spindown_back = [&calls](const std::string&) { ++calls; };
    state.BLEver_back = [&calls](int, const std::string&) { ++calls; };
    state.DFU_back = [&calls](const std::string&) { ++calls; };
}

void run(std::string_view input) {
    emptyFolder();
    FuzzCore core;
    int slotCalls = 0;
    core.state.decoded = completedSettingsDocument(2);
    fillSlots(core.state, slotCalls);
    while (!input.empty()) {
        const std::string_view line = input.substr(0, input.find('\n'));
        input.remove_prefix(std::min(input.size(), line.size() + 1));
        const std::size_t space = line.find(' ');
        const std::string word(line.substr(0, space));
        const std::string rest(space == std::string_view::npos ? "" : line.substr(space + 1));
        if (const auto step = steps().find(word); step != steps().end()) {
            if (word.starts_with("@play")) checkState(core.state);
            step->second(core, rest);
            continue;
        }
        NativeEvent event;
        event.mode = word;
        event.kt = rest == "<false>" ? nlohmann::json(false) : nlohmann::json(rest);
        core.dispatcher.handlePause(event);
    }
    checkState(core.state);
    checkSampleFiles();
}

}  // namespace
}  // namespace sw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sw::fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
}
