/*
 * Turns a host event into one call, chosen by the event's mode from a table built once. Rows
 * either decode the payload and pass the result to LiveData or DeviceLinks, pass the text on as it
 * is, or write the shared state record and call a screen's callback slot themselves. The scan list
 * stays outside the table because it is read from the JSON value, while rows get the payload as
 * text. Handlers share the one state record, so a value stored by one event steers how later
 * events are handled.
 */
#include "core/dispatcher.h"

#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/hostevents.h"
#include "core/jsonvalues.h"
#include "core/remembereddevices.h"
#include "core/sceneids.h"

namespace sw {

namespace {

using Handler = std::function<void(Dispatcher&, const std::string&)>;

// A row that decodes the payload and hands what decodes to a LiveData or DeviceLinks handler;
// a payload that does not decode is dropped.
template <typename Event, typename Module>
Handler decoded(Module& (Dispatcher::*module)(), void (Module::*handle)(const Event&)) {
    // Only the two member pointers are captured, so the row acts on the dispatcher passed to it
    // and can sit in a table that outlives any one dispatcher.
    return [module, handle](Dispatcher& d, const std::string& kt) {
        if (const std::optional<Event> event = Event::decode(kt)) ((d.*module)().*handle)(*event);
    };
}

}  // namespace

void Dispatcher::bleTable(const nlohmann::json& kt) {
    // A scan result that is not a list keeps the previous one.
    std::optional<ScanList> list = ScanList::decode(kt);
    if (!list) return;
    // Runs on every page, so remembered devices are looked for outside the connection page too. It
    // must come before the move below, which takes the entries away.
    linkFoundRememberedDevices(m_ctx, list->entries);
    if (m_ctx.state.nowPage != scene::blueConnect) return;
    m_ctx.state.device_name_list = std::move(list->entries);
    callSlot(m_ctx.state.ble_listBack);
}

bool Dispatcher::handlePause(const NativeEvent& event) {
    if (event.phase != "pause") return false;
    const std::string kt = textOf(event.kt);
    // Built at the first pause event and shared by all dispatchers, so a row must not capture one.
    // The keys are views: their text has to live as long as the table.
    static const std::unordered_map<std::string_view, Handler> rows = {
        {"ERG_SIM",
         [](Dispatcher& d, const std::string& t) {
             // The text is not stored, so without the screen it is dropped.
             if (d.m_ctx.state._menu2Load == kPresent) callSlot(d.m_ctx.state.ERG_SIM_back, t);
         }},
        {"extend", [](Dispatcher& d, const std::string& t) { d.m_links.extend(t); }},
        {ResistanceLevel::kMode,
         [](Dispatcher& d, const std::string& t) {
             // A level that does not decode leaves the last one, and its display too.
             const auto level = ResistanceLevel::decode(t);
             if (!level) return;
             AppState& st = d.m_ctx.state;
             // Stored even with no screen to show it: DeviceLinks::bleVer3 reads it, and with the
             // screen present a level other than 0 keeps a version report from resetting the
             // resistance.
             st.resisValue = level->level;
             if (st._menu2Load == kPresent) callSlot(st.setResis, st.resisValue);
         }},
        {TrainerCadence::kMode,
         [](Dispatcher& d, const std::string& t) { d.m_live.otherRpm(TrainerCadence::decode(t)); }},
        {TrainerSample::kMode, decoded(&Dispatcher::live, &LiveData::training)},
        {"background", [](Dispatcher&, const std::string&) {}},
        {LinkChange::kMode, decoded(&Dispatcher::links, &DeviceLinks::belConnant)},
        {PowerSample::kMode, decoded(&Dispatcher::live, &LiveData::msg)},
        {PedalSectors::kMode, decoded(&Dispatcher::live, &LiveData::pie)},
        {BatteryLevel::kMode, decoded(&Dispatcher::live, &LiveData::battery)},
        {SecondBatteryLevel::kMode, decoded(&Dispatcher::live, &LiveData::battery2)},
        {GpsFix::kMode, decoded(&Dispatcher::live, &LiveData::gps)},
        {"DFU", [](Dispatcher& d, const std::string& t) { callSlot(d.m_ctx.state.DFU_back, t); }},
        {MailReport::kMode,
         [](Dispatcher& d, const std::string& t) {
             const auto report = MailReport::decode(t);
             if (!report) return;
             AppState& st = d.m_ctx.state;
             st.shareNotice =
                 st.lang.text(report->written ? "MAIL_WRITTEN" : "MAIL_NOT_WRITTEN") + report->text;
             // Counts up even when the text equals the last one, so a repeated notice can still be
             // told apart.
             ++st.shareNoticeCount;
         }},
        {"BLE_ver1",
         [](Dispatcher& d, const std::string& t) {
             // Replies 1 and 2 are shown as received; 3 and 4 go through DeviceLinks, where the
             // text depends on the device being checked.
             if (d.m_ctx.state._infoPageLoad == kPresent) callSlot(d.m_ctx.state.BLEver_back, 1, t);
         }},
        {"BLE_ver2",
         [](Dispatcher& d, const std::string& t) {
             if (d.m_ctx.state._infoPageLoad == kPresent) callSlot(d.m_ctx.state.BLEver_back, 2, t);
         }},
        {"BLE_ver3", [](Dispatcher& d, const std::string& t) { d.m_links.bleVer3(t); }},
        {"BLE_ver4", [](Dispatcher& d, const std::string& t) { d.m_links.bleVer4(t); }},
        {"app_ver", [](Dispatcher& d, const std::string& t) { d.m_ctx.state._appVer = t; }},
        {HeartRate::kMode, decoded(&Dispatcher::live, &LiveData::hr)},
        {"calibration",
         [](Dispatcher& d, const std::string& t) {
             if (d.m_ctx.state.inCalibration == kPresent)
                 callSlot(d.m_ctx.state.calibration_back, t);
         }},
        {"spindown",
         [](Dispatcher& d, const std::string& t) {
             if (d.m_ctx.state.inSpindown == kPresent) callSlot(d.m_ctx.state.spindown_back, t);
         }},
        {FirmwarePackages::kMode,
         [](Dispatcher& d, const std::string& t) {
             // Adds to the catalogue that a link up searches, so packages arriving after a link up
             // are matched to a device name only at the next one.
             d.m_links.zipName(FirmwarePackages::decode(t));
         }},
    };
    if (event.mode == ScanList::kMode) {
        bleTable(event.kt);
    } else if (const auto row = rows.find(event.mode); row != rows.end()) {
        row->second(*this, kt);
    }
    // Also reached for a mode without a row: the result tells the phase, not whether anything was
    // handled.
    return true;
}

}  // namespace sw
