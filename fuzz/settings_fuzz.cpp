// The settings document on a round trip: "qwerty" holds the input, the start loads it, a
// power-meter ride and a trainer ride are stored (each end saves), and a second start loads
// the saved file. Nothing the first load kept may be lost: every member comes back as it was
// (unknown ones too), each ride list gains its ride first and keeps the rest in order, and
// the reloaded document equals the saved one. An unreadable input is kept aside byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "fuzzcore.h"
#include "support/shortride.h"

namespace sw::fuzz {
namespace {

// The list `field` of `saved` is the one of `kept` with one record before it. A member that
// was no list is rebuilt from the records it held, which the ride tests cover.
void checkList(const nlohmann::json& kept, const nlohmann::json& saved, const std::string& field) {
    const nlohmann::json& before = kept[field];
    const nlohmann::json& after = saved[field];
    if (!before.is_array()) return;
    require(after.is_array() && after.size() == before.size() + 1 &&
                std::equal(before.begin(), before.end(), after.begin() + 1),
            "the list " + field + " lost a record or changed one");
}

void run(std::string_view input) {
    emptyFolder();
    const std::string document = folder().file("qwerty");
    writeText(document, input);

    nlohmann::json kept;
    nlohmann::json saved;
    {
        FuzzCore core;
        const SettingsLoadResult loaded = loadSettings(core.ctx, "en_US", "20260302100000");
        require(!core.state.settingsLocked, "an unreadable document could not be kept aside");
        require(loaded.created == !loaded.setAsidePath.empty(),
                "a document was replaced without being kept aside");
        if (loaded.created)
            require(readText(loaded.setAsidePath) == input, "the kept-aside copy differs");
        kept = core.state.decoded.toJson();
        support::rideAndStore(core, core.effects, RideKind::PowerMeter, 3);
        support::rideAndStore(core, core.effects, RideKind::Trainer, 3);
        saved = core.state.decoded.toJson();
        require(core.effects.alerts.empty(), "a save failed");
    }
    require(nonFinite(saved).empty(), "the saved document holds a number that is not finite");
    for (const auto& [field, value] : kept.items()) {
        require(saved.contains(field), "the member " + field + " was lost");
        if (field == "myRecord" || field == "myTrainRecord")
            checkList(kept, saved, field);
        else
            require(saved[field] == value, "the member " + field + " changed");
    }

    FuzzCore again;
    const SettingsLoadResult reloaded = loadSettings(again.ctx, "en_US", "20260302100001");
    require(!reloaded.created, "the saved document did not load again");
    require(again.state.decoded == saved, "the reloaded document differs from the saved one");
}

}  // namespace
}  // namespace sw::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sw::fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
}
