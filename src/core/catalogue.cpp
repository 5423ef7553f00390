#include "core/catalogue.h"

#include <array>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "core/languagepacks.h"

namespace sw {

namespace {

struct Language {
    std::string_view code;
    std::string_view pack;
};

// Indexed by language number - 1. The pack names are the modules' own (the Dutch pack really
// is `_NewZealand`, the Simplified Chinese one `_China`).
constexpr std::array<Language, 11> kLanguages{{
    {"cn", "_Chinese"},
    {"en", "_English"},
    {"nl", "_NewZealand"},
    {"fr", "_Franch"},
    {"de", "_Germany"},
    {"it", "_Italy"},
    {"jp", "_Japanese"},
    {"kr", "_Korean"},
    {"pl", "_Poland"},
    {"es", "_Spanish"},
    {"sc", "_China"},
}};

// The host reads its dialog texts by position, so these orders are part of the bridge.
constexpr std::array<std::string_view, 20> kAndroidHostKeys{
    "_ANRDROID_app_name",
    "_ANRDROID_title_activity_device_list",
    "_ANRDROID_title_activity_device_control",
    "_ANRDROID_back",
    "_ANRDROID_logo",
    "_ANRDROID_title",
    "_ANRDROID_battery_notify",
    "_ANRDROID_connect_again",
    "_ANRDROID_title_message",
    "_ANRDROID_select_r_power",
    "_ANRDROID_select_l_power",
    "_ANRDROID_dfu_starting",
    "_ANRDROID_dfu_error",
    "_ANRDROID_dfu_complete",
    "_ANRDROID_dfu_not_support",
    "_ANRDROID_dfu_file_not_found",
    "_ANRDROID_ask_start_dfu",
    "_ANRDROID_unknown_device",
    "_ANRDROID_bluetooth_not_support",
    "_FULLY_ROTATE",
};

// There is no `_IOS_message_10`.
constexpr std::array<std::string_view, 11> kOtherHostKeys{
    "_IOS_message_1", "_IOS_message_2", "_IOS_message_3",  "_IOS_message_4",
    "_IOS_message_5", "_IOS_message_6", "_IOS_message_7",  "_IOS_message_8",
    "_IOS_message_9", "_FULLY_ROTATE",  "_IOS_message_11",
};

// The same in every language.
constexpr std::string_view kUploading = "Uploading";

// Positions in the text list: the packs' keys first, then the own texts'.
const std::unordered_map<std::string_view, std::size_t>& keyIndex() {
    static const auto index = [] {
        std::unordered_map<std::string_view, std::size_t> map;
        for (const auto* keys : {&Catalogue::keys(), &Catalogue::ownKeys()}) {
            for (const std::string& key : *keys) map.emplace(key, map.size());
        }
        return map;
    }();
    return index;
}

// The own texts of `code`, an empty object when the table lacks the language.
nlohmann::json ownTexts(std::string_view code) {
    const std::string_view json = embeddedPack("_OwnTexts");
    const auto table = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!table.is_object()) return nlohmann::json::object();
    const auto it = table.find(code);
    return it != table.end() && it->is_object() ? *it : nlohmann::json::object();
}

}  // namespace

std::string_view languageCode(int number) {
    if (number < 1 || number > static_cast<int>(kLanguages.size())) return {};
    return kLanguages[static_cast<std::size_t>(number - 1)].code;
}

const std::vector<std::string>& Catalogue::keys() {
    static const std::vector<std::string> keys{
        // Buttons
        "_BLUETOOTH", "_HISTORY_RECORD", "_PARAMETER", "_BACK", "_USER_INFO", "_DONE", "_SHARE",
        "_CLOSE",
        // Alerts
        "_CHANGE_MODE_SHOULD_RECONNECT_DEVICE", "_DO_YOU_WANT_TO_END_THIS_TRIP",
        "_NEW_FIRMWARE_VERSION_UPDATE", "_INFORMATION_REQUIRED", "_TIME_OUT",
        "_ALREADY_CONNECT_SAME_TYPE",
        // Biking menu
        "_BIKING", "_SUMMARY_OVERVIEW_4_WEEKS", "_WORKOUTS", "_DISTANCE", "_TIME", "_AVG_POWER",
        "_WATT", "_POWER", "_LEFT", "_RIGHT", "_CADENCE", "_HEART_RATE", "_WORKOUT_TIME", "_SPEED",
        "_PEDAL_BALANCE",
        // Training menu
        "_RESISTANCE_LEVEL", "_CIRCUMFERENCE", "_BIKE_TIRE_SIZE_CHOOSE",
        // Settings
        "_INFORMATION", "_APP_VERSION", "_DEVICE_NAME", "_DEVICE_NUMBER", "_FIRMWARE_VERSION",
        "_HARDWARE_VERSION", "_COPYRIGHT_NOTICE", "_CALIBRATION", "_FIRMWARE_UPDATE",
        // User information
        "_USER_INFORMATION", "_USER_NAME", "_HEIGHT", "_Weight", "_UNIT", "_GENDER", "_FEMALE",
        "_MALE", "_DATE_OF_BIRTH", "_BIRTHDAY", "_FTP", "_BY_SAVE_YOU_AGREE", "_OFFSET",
        // Result
        "_ACTIVE_SENSORS", "_DURATION", "_MOVING_TIME", "_ELAPSED_TIME", "_AVG_SPEED",
        "_AVG_MOVING", "_MAX_SPEED", "_MAX_POWER", "_NORMALIZED_POWER", "_INTENSITY_FACTOR",
        "_TRAINING_STRESS_SCORE", "_BIKE_CADENCE", "_AVG_CADENCE", "_MAX_CADENCE", "_AVG_HR",
        "_MAX_HR", "_CALORIES", "_PLEASE_FILL_FTP",
        // Added texts
        "_HOME", "_TRAINING", "_SUCCESSFULLY", "_FAILED", "_INDOOR_RIDING", "_LANGUAGE",
        "_MANU_FACTURER", "_CALIBRATING", "_FULLY_ROTATE",
        // Android host texts (the "ANRDROID" spelling is the keys' own)
        "_ANRDROID_app_name", "_ANRDROID_title_activity_device_list",
        "_ANRDROID_title_activity_device_control", "_ANRDROID_back", "_ANRDROID_logo",
        "_ANRDROID_title", "_ANRDROID_battery_notify", "_ANRDROID_connect_again",
        "_ANRDROID_title_message", "_ANRDROID_select_r_power", "_ANRDROID_select_l_power",
        "_ANRDROID_dfu_starting", "_ANRDROID_dfu_error", "_ANRDROID_dfu_complete",
        "_ANRDROID_dfu_not_support", "_ANRDROID_dfu_file_not_found", "_ANRDROID_ask_start_dfu",
        "_ANRDROID_unknown_device", "_ANRDROID_bluetooth_not_support",
        // iOS host texts
        "_IOS_message_1", "_IOS_message_2", "_IOS_message_3", "_IOS_message_4", "_IOS_message_5",
        "_IOS_message_6", "_IOS_message_7", "_IOS_message_8", "_IOS_message_9", "_IOS_message_11",
        // Trainer
        "_POWER_METER", "_SMART_TRAINER", "_GO", "_RESIST", "_ERG", "_SIM", "_SLOPE", "_WIND_SPEED",
        "_SPINDOWN", "_SPIN_INFO_1", "_SPIN_INFO_2", "_PLEASE_SPEED_UP", "_PLEASE_STOP",
        "_TARGET_SPEED", "_CURRENT_SPEED", "_TARGET_POWER"};
    return keys;
}

const std::vector<std::string>& Catalogue::ownKeys() {
    static const std::vector<std::string> keys{
        "DISCONNECT_THIS_DEVICE", "YES", "NO", "SAVE",
        // The firmware, calibration and history dialogs and labels
        "MESSAGE", "OK", "CANCEL", "NO_DEVICE_CONNECTED", "NO_FIRMWARE_PACKAGE", "LATEST_FIRMWARE",
        "UPDATE_TRAINER_FIRMWARE", "STOP_RIDE_FIRST", "RESULT", "WAITING", "NO_RESPONSE", "SUCCESS",
        "REMOVE_RIDE",
        // The ride's figures, its mail and its files
        "PAUSED_TIME", "MAIL_DATE", "MAIL_DISTANCE", "MAIL_TIME", "MAIL_PAUSED",
        "MAIL_AVERAGE_POWER", "MAIL_NORMALIZED_POWER", "MAIL_TSS", "MAIL_WRITTEN",
        "MAIL_NOT_WRITTEN", "RIDE_FILES_FAILED",
        // The spin-down's start and its question, the connection's time-out
        "START_PROCESS", "STOP_SPINDOWN", "CONNECT_TIME_OUT",
        // The question about a ride an earlier run left running
        "RIDE_INTERRUPTED", "RESUME", "DISCARD", "RIDE_STATE_UNREADABLE",
        // The first screen's word that no real sensor is in use
        "SIMULATED_DEVICES",
        // A stored ride's chart page
        "BEST_EFFORTS", "BEST_5S", "BEST_1MIN", "BEST_5MIN", "BEST_20MIN", "BEST_60MIN",
        "FTP_ESTIMATE", "TAKE_FTP", "TAKE_FTP_QUESTION", "POWER_ZONES", "CHART_UNAVAILABLE",
        // What a screen reader says for the ride tabs and the bare figures
        "PLAY", "PAUSE", "STOP", "SPOKEN_WATTS", "SPOKEN_RPM", "SPOKEN_BPM", "DIGIT", "PAGE",
        // Workout plans: their list and detail, riding one, why a file is none, the shipped
        "PLANS", "WORKOUT_PLANS", "WORKOUT_LOADING", "WORKOUT_STEPS", "WORKOUT_TOTAL_TIME",
        "WORKOUT_EXPECTED_TSS", "RIDE_WORKOUT", "FREE_RIDE", "WORKOUT_TARGET", "WORKOUT_STEP_LEFT",
        "WORKOUT_LEFT", "WORKOUT_NEXT", "WORKOUT_SKIP", "WORKOUT_PREVIOUS", "WORKOUT_INTENSITY",
        "WORKOUT_COMPLETE", "WORKOUT_LAST_STEP", "WORKOUT_STOP_RIDE_FIRST", "WORKOUT_UNREADABLE",
        "WORKOUT_TOO_LARGE", "WORKOUT_MALFORMED", "WORKOUT_EMPTY", "WORKOUT_STEP_LENGTH",
        "WORKOUT_SHARE", "WORKOUT_TOO_MANY_STEPS", "PLAN_RAMP_TEST", "PLAN_ENDURANCE",
        "PLAN_SWEET_SPOT", "PLAN_VO2MAX", "PLAN_RECOVERY"};
    return keys;
}

Catalogue::Catalogue() : m_texts(keys().size() + ownKeys().size()) {}

bool Catalogue::initial(std::string_view code) {
    const Language* language = nullptr;
    for (const Language& l : kLanguages) {
        if (l.code == code) language = &l;
    }
    if (!language) return false;

    const std::string_view json = embeddedPack(language->pack);
    const auto pack = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (!pack.is_object()) return false;

    // The pack replaces every text, so a key it lacks does not keep the previous language.
    const nlohmann::json own = ownTexts(code);
    for (const auto& [key, i] : keyIndex()) {
        const nlohmann::json& from = i < keys().size() ? pack : own;
        const auto it = from.find(std::string(key));
        m_texts[i] = it != from.end() && it->is_string() ? it->get<std::string>() : std::string();
    }
    m_code = code;
    return true;
}

const std::string& Catalogue::text(std::string_view key) const {
    static const std::string empty;
    const auto& index = keyIndex();
    const auto it = index.find(key);
    return it == index.end() ? empty : m_texts[it->second];
}

std::vector<std::string> Catalogue::hostTexts(bool android) const {
    std::vector<std::string> texts;
    const auto add = [&](const auto& hostKeys) {
        texts.reserve(hostKeys.size() + 1);
        for (std::string_view key : hostKeys) texts.push_back(text(key));
    };
    if (android) {
        add(kAndroidHostKeys);
    } else {
        add(kOtherHostKeys);
    }
    texts.emplace_back(kUploading);
    return texts;
}

}  // namespace sw
