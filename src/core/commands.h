// The command functions of the native bridge: one per mode, each sending its record of
// hostcommands.h (numbers stay numbers, "BLEStop" carries nothing, "language" a list).
#pragma once

#include <string>
#include <vector>

#include "core/hostcommands.h"
#include "core/nativehost.h"
#include "core/state.h"

namespace sw {

class Commands {
public:
    // The scan list (`device_name_list`) is the one part of the state a command fills.
    Commands(NativeHost& host, ScanState& scan) : m_host(host), m_scan(scan) {}

    void send_to_PWM(int level);
    void send_to_BLEClean(const std::string& text = "");
    void send_to_BLEScan(int seconds = 5);
    void send_to_BLEStop();
    void send_to_BLE_new(const std::string& uid);
    void blueConnect_new(const std::string& uid) { send_to_BLE_new(uid); }
    void send_to_BLEclose(const std::string& uid);
    void send_to_BLEver(int field);  // 1 name, 2 maker, 3 firmware, 4 hardware
    void send_to_appVer();
    void send_to_GPS_start();
    void send_to_GPS_end();
    void send_to_GPS_close();
    void send_to_DFU();
    void send_to_mail(const std::string& fileName);
    void send_to_crank();
    void send_to_spindown(const SpindownCommand& step);
    void send_to_modeSwitch(int side);
    void send_to_ERG_SIM(const ControlPointRequest& request);
    void send_to_language(const std::vector<std::string>& texts);
    // Fills `device_name_list` from the host's synchronous answer, or placeholders.
    void send_to_BLEList();
    void send_to_calibration();
    void send_to_allback(const std::string& text);

private:
    nlohmann::json send(const HostCommand& command);

    NativeHost& m_host;
    ScanState& m_scan;
};

}  // namespace sw
