#include "core/commands.h"

#include "core/outsidejson.h"

namespace sw {

nlohmann::json Commands::send(const std::string& mode, const std::optional<nlohmann::json>& text) {
    return m_host.command(mode, text);
}

void Commands::send_to_PWM(const std::string& level) {
    send("PWM", level);
}
void Commands::send_to_BLEClean(const std::string& text) {
    send("BLEClean", text);
}
void Commands::send_to_BLEScan(int seconds) {
    send("BLEScan", seconds);
}
void Commands::send_to_BLEStop() {
    send("BLEStop", std::nullopt);
}
void Commands::send_to_BLE_new(const std::string& uid) {
    send("BLE_newConnant", uid);
}
void Commands::send_to_BLEclose(const std::string& uid) {
    send("BLEclose", uid);
}
void Commands::send_to_BLEver(int field) {
    send("BLE_ver" + std::to_string(field), "");
}
void Commands::send_to_appVer() {
    send("app_ver", "");
}
void Commands::send_to_GPS_start() {
    send("GPS_start", "");
}
void Commands::send_to_GPS_end() {
    send("GPS_end", "");
}
void Commands::send_to_GPS_close() {
    send("GPS_close", "");
}
void Commands::send_to_DFU() {
    send("DFU", "");
}
void Commands::send_to_mail(const std::string& fileName) {
    send("mail", fileName);
}
void Commands::send_to_crank() {
    send("crank", "");
}
void Commands::send_to_spindown(const std::string& hex) {
    send("spindown", hex);
}
void Commands::send_to_modeSwitch(int side) {
    send("modeSwitch", side);
}
void Commands::send_to_ERG_SIM(const std::string& hex) {
    send("ERG_SIM", hex);
}
void Commands::send_to_language(const std::vector<std::string>& texts) {
    send("language", nlohmann::json(texts));
}
void Commands::send_to_calibration() {
    send("calibration", "");
}
void Commands::send_to_allback(const std::string& text) {
    send("allback", text);
}

void Commands::send_to_BLEList() {
    const nlohmann::json result = send("BLEList", std::nullopt);
    if (result.is_string()) {
        auto decoded = parseOutsideJson(result.get<std::string>());
        if (!decoded.is_discarded()) {
            m_scan.device_name_list = std::move(decoded);
            return;
        }
    }
    // The host has no list: placeholders keep the screen testable.
    m_scan.device_name_list = {
        {"qwe", -35}, {"asd", -60}, {"zxc", -70}, {"qws", -85}, {"wed", -100}};
}

}  // namespace sw
