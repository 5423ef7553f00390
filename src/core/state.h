// The shared state record: every global the app's screens and core share, by its own name
// and with its initial value. One record, owned by the app, passed by reference.
// (`_W`, `_H` and `_WH` lose their leading underscore, which C++ reserves before a capital.)
//
// The system's names that do not explain themselves:
//   _l                  the language number in use (1..11), copied from `_language`
//   white_debug         a thin white bar at the bottom right: shown when a device link comes
//                       up, hidden when one drops
//   _vCirL, _vCirR      twelve pie-slot factors per crank, all 1; the core never changes them
//   speedadada          the trainer speed of the last sample, cut down to one decimal
//   tempTime, tempCount the trainer's last event time and revolution count, as received
//   _zipName            the firmware catalogue: the packages the host holds, kind and version
//   _theFW, _otherFW    firmware of the linked crank unit and of the other unit of the pair
//   decoded, mySave     the settings document in memory, and its file name "qwerty"
//   _path               the file the ride sample log appends to ("QAQ" until a ride starts)
//   recode              the ride history screens (`recode`, `recode_2`; "Remove Recode?")
//   pasueTime           a ride record's paused seconds, spelled so in every stored document
//   handlePause, kt     the host event dispatcher (the host's events carry the phase
//                       "pause") and an event's payload text
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/appendfile.h"
#include "core/catalogue.h"
#include "core/localtime.h"
#include "core/riderecord.h"
#include "core/ridesamples.h"
#include "core/ridestatelog.h"
#include "core/sampletable.h"
#include "core/sceneids.h"
#include "core/settingsdocument.h"
#include "core/workoutrun.h"

namespace sw {

using PieLevels = std::array<int, 12>;

// The ride state `_playing`. Stored and dumped as the numbers the app has always used.
enum class Playing { Stopped = 2, Riding = 3, Paused = 4 };

// One firmware package the host holds, parsed from its name.
struct FirmwareEntry {
    std::string _dfuType;
    std::string _dfuVer;
    std::string named;  // the version as the name gives it ("1.0.8"), for comparing
};

// A completed pause of a ride, in wall-clock seconds since the epoch.
struct PauseInterval {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// A device linked to the app: its name and uid from the link, and its firmware version as
// the version reply after the link reported it ("" until then).
struct LinkedDevice {
    std::string name;
    std::string uid;
    std::string version;
};

// The record is made of named parts, one for each thing the app keeps true, so that a module
// (and a screen) takes only the parts it works on. AppState joins them, and its members keep
// their own names (`state.nowPage`), as the state dump does.

// The window the screens lay out in, and the platform they stand for.
struct ScreenMetrics {
    double W = 450;
    double H = 800;
    double WH = 450.0 / 800.0;
    double _picScale = 450.0 / 1050.0;
    double testAlpha = 0.01;
    std::string _myPlatform;
    std::string localeId;
};

// Where the rider is: the scene shown, the side in use and the ride picked in a history.
struct Navigation {
    std::string nowPage;
    int nowMenu = kPowerMeterSide;
    int _nowSingle = kPairUnits;
    int nowShowRecord = 0;
    std::string nowShowDate;
    // Set for the power-meter dashboard to open on its live page once (a resumed ride).
    bool openOnLivePage = false;
};

// The language shown: its number and its catalogue.
struct LanguageState {
    int _l = 2;
    Catalogue lang;
};

// The ride: its state, start, maxima, the latest samples and the sample log's target.
struct RideState {
    Playing _playing = Playing::Stopped;
    // The side whose screen started the running ride: `_playing` is shared by both sides, and
    // a ride is filed, summed and ended by the rules of the side it was started on.
    RideKind rideSide = RideKind::PowerMeter;
    double _balance = 50;
    double _maxHR = 0, _maxPower = 0, _maxSpeed = 0, _maxCadence = 0;
    double lastSpeed = 0, lastDistance = 0;
    std::string lastGPS_lat, lastGPS_lon;
    int lastSpeed_zero = 5, lastMsg_zero = 5, lastOtherRPM_zero = 5;
    double _startTimePosition = 0, _timePosition = 0;
    double totalDistance = 0;
    double total_30s_power = 0;
    std::int64_t osTimeStart_s = 0, osTimePause_s = 0;
    // The running ride's completed pauses, for the timer events of its activity file. Kept in
    // memory only: neither the settings document nor the state dump carries them.
    std::vector<PauseInterval> pauseIntervals;
    // The running ride's logged sample lines, and how many were logged before its first GPS
    // fix (the lines before carry the last fix of an earlier ride); none without a fix.
    std::size_t sampleLines = 0;
    std::optional<std::size_t> firstFixLine;
    // The samples of those lines that its activity files can use. In memory only.
    RideSamples rideSamples;
    // Every device linked at any moment of the running ride. In memory only, as the pauses.
    std::vector<LinkedDevice> rideDevices;
    LocalTime startTime_table;
    std::string startTime;

    std::string _path;
    // The file `_path` names, kept open while it stays the target. Kept in memory only.
    AppendFile logFile;
    // The running ride's state file beside the log (core/ridestatefile.h).
    RideStateLog stateLog;
};

// The trainer's latest readings, as its samples brought them.
struct TrainerSamples {
    std::string tempTime = "0", tempCount = "0";
    std::string otherRpm;
    double resisPower = 0;  // trainer power as received
    double speedadada = 0;  // trainer speed cut down to one decimal
};

// The load the trainer screen put on the trainer, and whether the trainer still has it.
struct TrainerLoadState {
    int resisValue = 0;
    // The load mode trainerGo shows once built (`_menu2Load`): 1 RESIST, 2 ERG, 3 SIM.
    int trainerMode = 1;
    // The targets of ERG and SIM last put on the trainer: watts; slope in tenths of a percent
    // and wind in km/h.
    int ergWatts = 0, simSlopeTenths = 0, simWindKmh = 0;
    // Set when the trainer's load was changed from outside the trainer screen (a spin-down
    // run, the core's level 0 after a version report): that screen asks for its load again
    // when it is shown next.
    bool trainerLoadLost = false;
    // Set by a resumed trainer ride: the trainer screen, when it is made, shows the mode, level
    // and targets above and puts them on the trainer again, instead of starting at 0 in RESIST.
    bool resumedLoad = false;
    // The workout plan the trainer screen rides in ERG, from its choice until the ride that
    // rode it ends; none while the rider sets the load. In memory and the ride's state file.
    std::optional<WorkoutRun> workout;
};

// The live metric slots the screens show.
struct LiveSlots {
    double liveCadence = 0, liveHeartRate = 0, livePower = 0, workoutSeconds = 0, liveSpeed = 0;
    double livePowerLeft = 0, livePowerRight = 0, pauseSeconds = 0;
    std::array<double, 12> _vCirL{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    std::array<double, 12> _vCirR{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// The four-week overview of the side's rides that the dashboards show.
struct OverviewSlots {
    double summaryWorkouts = 0, summaryDistance = 0, summaryTime = 0, summaryAvgPower = 0;
};

struct SampleTables {
    SampleTable table_power, table_balance, table_cadence, table_speed, table_speed_Moving,
        table_HR, table_every30s_power, table_30s_power;
};

// Device links and their firmware.
struct DeviceLinkState {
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
    // By uid: the firmware each side's device last reported, as reported; and the devices
    // told of a newer package during this run, so that it is announced once.
    std::map<std::string, std::string> reportedFirmware;
    std::set<std::string> firmwareAnnounced;

    // The devices linked now, in the order they came up. In memory only.
    std::vector<LinkedDevice> linkedDevices;
    // Remembered devices a scan looks for to link them again: their type codes by uid.
    std::map<std::string, std::string> lookedFor;
};

// The scan list of the connection screen: the host's list and the rows made of it.
struct ScanState {
    nlohmann::json device_name_list = "";
    std::vector<std::string> deviceName, deviceUid, deviceType;
    std::vector<double> devicePower;
};

// Persistent display objects that the core shows and hides.
struct DisplayObjects {
    bool white_debug = false;
    std::array<bool, 3> batteryPic{};    // left of the title
    std::array<bool, 3> batteryPic_L{};  // right of the title
    bool BG_black = false;
    double BG_black_alpha = 0.5;
    bool loading_pic = false;
    // The Share notice: what came of the last mail, in the rider's language, and how many
    // have come, so that the same text twice shows twice.
    std::string shareNotice;
    int shareNoticeCount = 0;
};

// What the screens hand the core to reach them: their callback slots, and the presence flags
// under which the core calls a screen's slot only while that screen is there. An empty slot
// does nothing when called.
struct CallbackSlots {
    std::function<void()> ble_listBack;
    std::function<void(const PieLevels&, const PieLevels&)> piePower_back;
    std::function<void(const std::string&)> ERG_SIM_back;
    std::function<void(int)> setResis;
    // A trainer's link came up: it starts without the load the trainer screen shows.
    std::function<void()> trainerLinked_back;
    std::function<void(const std::string&)> calibration_back;
    std::function<void(const std::string&)> spindown_back;
    std::function<void(int, const std::string&)> BLEver_back;
    std::function<void(const std::string&)> DFU_back;
    int _infoPageLoad = kAbsent, _menu2Load = kAbsent, inCalibration = kAbsent,
        inSpindown = kAbsent;
    int _calibrationClick = 0, _calibrationSuccess = 0;
};

// The settings document and how saving it stands.
struct SettingsState {
    SettingsDocument decoded;
    std::string mySave = "qwerty";
    // Set when an unreadable "qwerty" could not be kept aside: no save may replace it.
    bool settingsLocked = false;
    // Set when the rider was told that a save failed; once a run is enough.
    bool saveFailureShown = false;
    // Set when the rider was told that a ride's activity files failed; once a run too.
    bool rideFilesFailureShown = false;
};

struct AppState : ScreenMetrics,
                  Navigation,
                  LanguageState,
                  RideState,
                  TrainerSamples,
                  TrainerLoadState,
                  LiveSlots,
                  OverviewSlots,
                  SampleTables,
                  DeviceLinkState,
                  ScanState,
                  DisplayObjects,
                  CallbackSlots,
                  SettingsState {};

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
