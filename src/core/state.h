// The shared state record: every global the app's screens and core share, by its own name
// and with its initial value. One record, owned by the app, passed by reference.
// (`_W`, `_H` and `_WH` lose their leading underscore, which C++ reserves before a capital.)
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/catalogue.h"
#include "core/localtime.h"

namespace sw {

using PieLevels = std::array<int, 12>;

// One firmware package the host holds, parsed from its name.
struct FirmwareEntry {
    std::string _dfuType;
    std::string _dfuVer;
};

struct AppState {
    // Screen metrics and display constants.
    double W = 450;
    double H = 800;
    double WH = 450.0 / 800.0;
    double _picScale = 450.0 / 1050.0;
    double testAlpha = 0.01;
    std::string _myPlatform;
    std::string localeId;

    // Navigation.
    std::string nowPage;
    int nowMenu = 1;
    int _nowSingle = 0;
    int _l = 2;
    int nowShowRecord = 0;
    std::string nowShowDate;

    // Ride state.
    int _playing = 2;  // 2 stopped, 3 riding, 4 paused
    double _balance = 50;
    double _maxHR = 0, _maxPower = 0, _maxSpeed = 0, _maxCadence = 0;
    double lastSpeed = 0, lastDistance = 0;
    std::string lastGPS_lat, lastGPS_lon;
    int lastSpeed_zero = 5, lastMsg_zero = 5, lastOtherRPM_zero = 5;
    double _startTimePosition = 0, _timePosition = 0;
    double totalDistance = 0;
    double total_30s_power = 0;
    std::int64_t osTimeStart_s = 0, osTimePause_s = 0;
    int resisValue = 0;
    LocalTime startTime_table;
    std::string startTime;

    // Live metric slots.
    double summaryWorkouts = 0, summaryDistance = 0, summaryTime = 0, summaryAvgPower = 0;
    double liveCadence = 0, liveHeartRate = 0, livePower = 0, workoutSeconds = 0, liveSpeed = 0;
    double livePowerLeft = 0, livePowerRight = 0, pauseSeconds = 0;
    std::array<double, 12> _vCirL{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<double, 12> _vCirR{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    // Sample tables.
    std::vector<double> table_power, table_balance, table_cadence, table_speed, table_speed_Moving,
        table_HR, table_every30s_power, table_30s_power;

    // Trainer sample values.
    std::string tempTime = "0", tempCount = "0";
    std::string otherRpm;
    double resisPower = 0;  // trainer power as received
    double speedadada = 0;  // trainer speed cut down to one decimal

    // Device links and firmware.
    std::string blueName, blueUid, blueType;
    std::string blueName_2, blueUid_2, blueType_2;
    std::string blueName_3, blueUid_3, blueType_3;
    int _connecting = 0;
    std::vector<FirmwareEntry> _zipName;
    std::string _zipCheckVer, _nowCheckingDevice;
    int _bleVer_fwIn = 0;
    std::string powFw, cycFw;
    std::string _theFW = "0", _otherFW = "0";
    int _vantorinSingle = 0;
    std::string _appVer = "v0.1";

    // Scan list of the connection screen.
    nlohmann::json device_name_list = "";
    std::vector<std::string> deviceName, deviceUid, deviceType;
    std::vector<double> devicePower;

    // Screen-presence flags.
    int _infoPageLoad = 0, _menu2Load = 0, inCalibration = 0, inSpindown = 0;
    int _calibrationClick = 0, _calibrationSuccess = 0;

    // Callback slots; an empty slot does nothing when called.
    std::function<void()> ble_listBack;
    std::function<void(const PieLevels&, const PieLevels&)> piePower_back;
    std::function<void(const std::string&)> ERG_SIM_back;
    std::function<void(int)> setResis;
    std::function<void(const std::string&)> calibration_back;
    std::function<void(const std::string&)> spindown_back;
    std::function<void(int, const std::string&)> BLEver_back;
    std::function<void(const std::string&)> DFU_back;

    // Persistent display objects that the core shows and hides.
    bool white_debug = false;
    std::array<bool, 3> batteryPic{};    // left of the title
    std::array<bool, 3> batteryPic_L{};  // right of the title
    bool BG_black = false;
    double BG_black_alpha = 0.5;
    bool loading_pic = false;

    // Settings document and the ride sample log target.
    nlohmann::json decoded = nlohmann::json::object();
    std::string mySave = "qwerty";
    // Set when an unreadable "qwerty" could not be kept aside: no save may replace it.
    bool settingsLocked = false;
    // Set when the rider was told that a save failed; once a run is enough.
    bool saveFailureShown = false;
    std::string _path;

    Catalogue lang;
};

// Calls a callback slot when a screen has filled it.
template <typename Slot, typename... Args>
void callSlot(const Slot& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}

// The state record as JSON, members by their own names (for scripts' `state` dumps).
nlohmann::json stateToJson(const AppState& s);
// The `state` dump: that JSON indented by two. Host texts are written whatever their bytes
// (invalid UTF-8 as U+FFFD), so the dump never throws.
std::string stateDump(const AppState& s);

}  // namespace sw
