#include "core/dispatcher.h"

#include <cmath>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "core/jsonvalues.h"
#include "core/numbers.h"
#include "core/outsidejson.h"

namespace sw {

void Dispatcher::bleTable(const nlohmann::json& kt) {
    if (kt.is_boolean() && !kt.get<bool>()) return;
    if (m_ctx.state.nowPage != "blueConnect") return;
    const nlohmann::json list = kt.is_string() ? parseOutsideJson(kt.get<std::string>()) : kt;
    // A scan result that is not a list keeps the previous one.
    if (!list.is_array()) return;
    m_ctx.state.device_name_list = list;
    callSlot(m_ctx.state.ble_listBack);
}

bool Dispatcher::handlePause(const NativeEvent& event) {
    if (event.phase != "pause") return false;
    const std::string kt = textOf(event.kt);
    using Handler = std::function<void(Dispatcher&, const std::string&)>;
    static const std::unordered_map<std::string_view, Handler> rows = {
        {"ERG_SIM",
         [](Dispatcher& d, const std::string& t) {
             if (d.m_ctx.state._menu2Load == 1) callSlot(d.m_ctx.state.ERG_SIM_back, t);
         }},
        {"extend", [](Dispatcher& d, const std::string& t) { d.m_links.extend(t); }},
        {"PWM",
         [](Dispatcher& d, const std::string& t) {
             AppState& st = d.m_ctx.state;
             // A level that is not a number, or absurdly large, leaves the last one.
             if (const auto level = toNumber(t); level && std::fabs(*level) <= 1e9)
                 st.resisValue = static_cast<int>(*level);
             if (st._menu2Load == 1) callSlot(st.setResis, st.resisValue);
         }},
        {"otherRpm", [](Dispatcher& d, const std::string& t) { d.m_live.otherRpm(t); }},
        {"training", [](Dispatcher& d, const std::string& t) { d.m_live.training(t); }},
        {"background", [](Dispatcher&, const std::string&) {}},
        {"BELConnant", [](Dispatcher& d, const std::string& t) { d.m_links.belConnant(t); }},
        {"msg", [](Dispatcher& d, const std::string& t) { d.m_live.msg(t); }},
        {"pie", [](Dispatcher& d, const std::string& t) { d.m_live.pie(t); }},
        {"battery", [](Dispatcher& d, const std::string& t) { d.m_live.battery(t); }},
        {"battery2", [](Dispatcher& d, const std::string& t) { d.m_live.battery2(t); }},
        {"GPS", [](Dispatcher& d, const std::string& t) { d.m_live.gps(t); }},
        {"DFU", [](Dispatcher& d, const std::string& t) { callSlot(d.m_ctx.state.DFU_back, t); }},
        {"BLE_ver1",
         [](Dispatcher& d, const std::string& t) {
             if (d.m_ctx.state._infoPageLoad == 1) callSlot(d.m_ctx.state.BLEver_back, 1, t);
         }},
        {"BLE_ver2",
         [](Dispatcher& d, const std::string& t) {
             if (d.m_ctx.state._infoPageLoad == 1) callSlot(d.m_ctx.state.BLEver_back, 2, t);
         }},
        {"BLE_ver3", [](Dispatcher& d, const std::string& t) { d.m_links.bleVer3(t); }},
        {"BLE_ver4", [](Dispatcher& d, const std::string& t) { d.m_links.bleVer4(t); }},
        {"app_ver", [](Dispatcher& d, const std::string& t) { d.m_ctx.state._appVer = t; }},
        {"HR", [](Dispatcher& d, const std::string& t) { d.m_live.hr(t); }},
        {"calibration",
         [](Dispatcher& d, const std::string& t) {
             if (d.m_ctx.state.inCalibration == 1) callSlot(d.m_ctx.state.calibration_back, t);
         }},
        {"spindown",
         [](Dispatcher& d, const std::string& t) {
             if (d.m_ctx.state.inSpindown == 1) callSlot(d.m_ctx.state.spindown_back, t);
         }},
        {"zipName", [](Dispatcher& d, const std::string& t) { d.m_links.zipName(t); }},
    };
    if (event.mode == "BLE_table") {
        bleTable(event.kt);
    } else if (const auto row = rows.find(event.mode); row != rows.end()) {
        row->second(*this, kt);
    }
    return true;
}

}  // namespace sw
