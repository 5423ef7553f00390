/*
 * Sends the app's commands to the native host: a method puts its arguments in a command record,
 * encode() turns that into a mode and a text, and send() passes both on. Only send_to_BLEList
 * looks at the host's answer, which it stores in the ScanState shared with the caller; the other
 * methods drop theirs.
 */
#include "core/commands.h"

#include "core/outsidejson.h"

namespace sw {

nlohmann::json Commands::send(const HostCommand& command) {
    return m_host.command(command.mode, command.text);
}

void Commands::send_to_PWM(int level) {
    send(ResistanceCommand{static_cast<double>(level)}.encode());
}
void Commands::send_to_BLEClean(const std::string& text) {
    send(CleanLinks{text}.encode());
}
void Commands::send_to_BLEScan(int seconds) {
    send(Scan{static_cast<double>(seconds)}.encode());
}
void Commands::send_to_BLEStop() {
    send(StopScan{}.encode());
}
void Commands::send_to_BLE_new(const std::string& uid) {
    send(Connect{uid}.encode());
}
void Commands::send_to_BLEclose(const std::string& uid) {
    send(Disconnect{uid}.encode());
}
void Commands::send_to_BLEver(int field) {
    send(VersionRequest{field}.encode());
}
void Commands::send_to_appVer() {
    send(AppVersionRequest{}.encode());
}
void Commands::send_to_GPS_start() {
    send(GpsStart{}.encode());
}
void Commands::send_to_GPS_end() {
    send(GpsEnd{}.encode());
}
void Commands::send_to_GPS_close() {
    send(GpsClose{}.encode());
}
void Commands::send_to_DFU() {
    send(FirmwareUpdate{}.encode());
}
void Commands::send_to_mail(const std::string& fileName) {
    send(MailRide{fileName}.encode());
}
void Commands::send_to_crank() {
    send(CrankOffsetRequest{}.encode());
}
// The step is already a command record, so it is encoded as it stands instead of being wrapped
// first.
void Commands::send_to_spindown(const SpindownCommand& step) {
    send(step.encode());
}
void Commands::send_to_modeSwitch(int side) {
    send(ModeSwitch{side}.encode());
}
void Commands::send_to_ERG_SIM(const ControlPointRequest& request) {
    send(ErgSimCommand{request}.encode());
}
void Commands::send_to_language(const std::vector<std::string>& texts) {
    send(LanguageTexts{texts}.encode());
}
void Commands::send_to_calibration() {
    send(PedalCalibrationRequest{}.encode());
}
void Commands::send_to_allback(const std::string& text) {
    send(HandBack{text}.encode());
}

// The answer counts only when it is a string whose content parses as JSON; the decoded value then
// replaces the old list whole. Any other answer ends in the placeholders, which replace the list
// too, so no earlier scan result survives this call. nlohmann reads a braced list of pairs that
// each start with a text as an object, so the placeholders are names mapped to numbers, not an
// array of pairs.
void Commands::send_to_BLEList() {
    const nlohmann::json result = send(ScanListRequest{}.encode());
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
