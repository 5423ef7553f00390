/*
 * Flattens the shared state record into one JSON object and prints it as text. Most members go
 * through a macro that uses the member's name as its key; those that need another form, such as
 * enums, callback slots and the settings document, are written by hand. The list is kept by hand
 * too, so a member added to the state shows in the dump only once it has a line here.
 */
#include "core/state.h"

#include "core/tyretable.h"

namespace sw {

nlohmann::json stateToJson(const AppState& s) {
    using nlohmann::json;
    json j = json::object();
// The key is the member's spelling in C++, so renaming a member also renames it for any script
// that reads the dump.
#define SW_MEMBER(name) j[#name] = s.name
    SW_MEMBER(W);
    SW_MEMBER(H);
    SW_MEMBER(WH);
    SW_MEMBER(_picScale);
    SW_MEMBER(testAlpha);
    SW_MEMBER(_myPlatform);
    SW_MEMBER(localeId);

    SW_MEMBER(nowPage);
    SW_MEMBER(nowMenu);
    SW_MEMBER(_nowSingle);
    SW_MEMBER(_l);
    SW_MEMBER(nowShowRecord);
    SW_MEMBER(nowShowDate);

    // Written as the enumerator's number: a paused ride shows as 4.
    j["_playing"] = static_cast<int>(s._playing);
    SW_MEMBER(_balance);
    SW_MEMBER(_maxHR);
    SW_MEMBER(_maxPower);
    SW_MEMBER(_maxSpeed);
    SW_MEMBER(_maxCadence);
    SW_MEMBER(lastSpeed);
    SW_MEMBER(lastDistance);
    SW_MEMBER(lastGPS_lat);
    SW_MEMBER(lastGPS_lon);
    SW_MEMBER(lastSpeed_zero);
    SW_MEMBER(lastMsg_zero);
    SW_MEMBER(lastOtherRPM_zero);
    SW_MEMBER(_startTimePosition);
    SW_MEMBER(_timePosition);
    SW_MEMBER(totalDistance);
    SW_MEMBER(total_30s_power);
    SW_MEMBER(osTimeStart_s);
    SW_MEMBER(osTimePause_s);
    SW_MEMBER(resisValue);
    j["startTime_table"] = toJson(s.startTime_table);
    SW_MEMBER(startTime);

    SW_MEMBER(summaryWorkouts);
    SW_MEMBER(summaryDistance);
    SW_MEMBER(summaryTime);
    SW_MEMBER(summaryAvgPower);
    SW_MEMBER(liveCadence);
    SW_MEMBER(liveHeartRate);
    SW_MEMBER(livePower);
    SW_MEMBER(workoutSeconds);
    SW_MEMBER(liveSpeed);
    SW_MEMBER(livePowerLeft);
    SW_MEMBER(livePowerRight);
    SW_MEMBER(pauseSeconds);
    SW_MEMBER(_vCirL);
    SW_MEMBER(_vCirR);

    SW_MEMBER(table_power);
    SW_MEMBER(table_balance);
    SW_MEMBER(table_cadence);
    SW_MEMBER(table_speed);
    SW_MEMBER(table_speed_Moving);
    SW_MEMBER(table_HR);
    SW_MEMBER(table_every30s_power);
    SW_MEMBER(table_30s_power);

    SW_MEMBER(tempTime);
    SW_MEMBER(tempCount);
    SW_MEMBER(otherRpm);
    SW_MEMBER(resisPower);
    SW_MEMBER(speedadada);

    SW_MEMBER(blueName);
    SW_MEMBER(blueUid);
    SW_MEMBER(blueType);
    SW_MEMBER(blueName_2);
    SW_MEMBER(blueUid_2);
    SW_MEMBER(blueType_2);
    SW_MEMBER(blueName_3);
    SW_MEMBER(blueUid_3);
    SW_MEMBER(blueType_3);
    SW_MEMBER(_connecting);
    // Starting from an explicit array makes an empty catalogue dump as [] and not null. Each
    // entry's inner braces are two pairs that begin with a string, which the library reads as an
    // object; `named` is left out.
    json catalogue = json::array();
    for (const FirmwareEntry& e : s._zipName)
        catalogue.push_back({{"_dfuType", e._dfuType}, {"_dfuVer", e._dfuVer}});
    j["_zipName"] = std::move(catalogue);
    SW_MEMBER(_zipCheckVer);
    SW_MEMBER(_nowCheckingDevice);
    SW_MEMBER(_bleVer_fwIn);
    SW_MEMBER(powFw);
    SW_MEMBER(cycFw);
    SW_MEMBER(_theFW);
    SW_MEMBER(_otherFW);
    SW_MEMBER(_vantorinSingle);
    SW_MEMBER(_appVer);

    SW_MEMBER(device_name_list);
    SW_MEMBER(deviceName);
    SW_MEMBER(deviceUid);
    SW_MEMBER(deviceType);
    SW_MEMBER(devicePower);

    SW_MEMBER(_infoPageLoad);
    SW_MEMBER(_menu2Load);
    SW_MEMBER(inCalibration);
    SW_MEMBER(inSpindown);
    SW_MEMBER(_calibrationClick);
    SW_MEMBER(_calibrationSuccess);

    // Callback slots cannot be written; whether a screen has filled each one can.
#define SW_SLOT(name) j[#name] = static_cast<bool>(s.name)
    SW_SLOT(ble_listBack);
    SW_SLOT(piePower_back);
    SW_SLOT(ERG_SIM_back);
    SW_SLOT(setResis);
    SW_SLOT(calibration_back);
    SW_SLOT(spindown_back);
    SW_SLOT(BLEver_back);
    SW_SLOT(DFU_back);
#undef SW_SLOT

    SW_MEMBER(white_debug);
    SW_MEMBER(batteryPic);
    SW_MEMBER(batteryPic_L);
    SW_MEMBER(BG_black);
    SW_MEMBER(BG_black_alpha);
    SW_MEMBER(loading_pic);

    // This puts the settings document into the dump, so its output can hold the rider's profile
    // and grow with the ride history.
    j["decoded"] = s.decoded.toJson();
    SW_MEMBER(mySave);
    SW_MEMBER(settingsLocked);
    SW_MEMBER(_path);
#undef SW_MEMBER

    // The catalogue is represented by its language code alone. The two values after it are not
    // members of the state record.
    j["_languageCode"] = s.lang.code();
    j["cir_str"] = cir_str;
    j["cir_value"] = cir_value;
    return j;
}

std::string stateDump(const AppState& s) {
    return stateToJson(s).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sw
