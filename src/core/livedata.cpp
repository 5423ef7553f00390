#include "core/livedata.h"

#include <cmath>

#include "core/hostevents.h"
#include "core/numbers.h"
#include "core/piepower.h"
#include "core/samplelog.h"
#include "core/settingsfields.h"

namespace sw {

namespace {

void raise(double& maximum, double value) {
    if (value > maximum) maximum = value;
}

}  // namespace

// A cadence that is not a number is 0.
void LiveData::msg(const PowerSample& sample) {
    AppState& s = m_ctx.state;
    s.lastMsg_zero = 5;
    s.livePower = sample.power;
    s._balance = sample.balance;
    s._timePosition = sample.timePosition;
    // The limit applies before rounding: 180.4 is 0, 179.5 is 180.
    const auto& cadence = sample.cadence;
    s.liveCadence = cadence && *cadence <= 180 ? roundHalfUp(*cadence) : 0;
    raise(s._maxPower, s.livePower);
    raise(s._maxCadence, s.liveCadence);
    s.table_balance.push_back(s._balance);
    s.table_cadence.push_back(s.liveCadence);
    s.table_power.push_back(s.livePower);
    if (s._playing != Playing::Riding) return;
    writeFile(s, sampleLine(s, false));
    s.table_every30s_power.push_back(s.livePower);
    s.total_30s_power += s.livePower;
    if (s.table_every30s_power.size() == 30) {
        s.table_30s_power.push_back(s.total_30s_power / 30);
        s.total_30s_power = 0;
        s.table_every30s_power.clear();
    }
}

// A sample that does not decode leaves the previous counters.
void LiveData::training(const TrainerSample& sample) {
    AppState& s = m_ctx.state;
    // The event time counts 1/2048 s up to 65535 and wraps to 0.
    double dt = sample.eventTime - numberOr(s.tempTime, 0);
    if (dt < 0) dt += 65536;
    s.tempTime = sample.eventTimeText;
    const double dn = sample.revolutions - numberOr(s.tempCount, 0);
    s.tempCount = sample.revolutionsText;
    const double circumference = SettingsView(s.decoded).circum();
    double speed = dt == 0 ? 0 : 2048 * circumference * dn / dt / 1000000 * 3600;
    // Only an absurd stored circumference gets here.
    if (!std::isfinite(speed)) speed = 0;
    speed = floorTo(speed, 0.1);

    s.lastSpeed_zero = 5;
    s.lastMsg_zero = 5;
    s.lastSpeed = s.liveSpeed = s.speedadada = speed;
    raise(s._maxSpeed, speed);
    s.table_speed.push_back(speed);
    s.livePower = s.resisPower = sample.power;
    raise(s._maxPower, s.livePower);
    s.table_power.push_back(s.livePower);
    if (s._playing != Playing::Riding) return;
    // One trainer sample stands for one second.
    s.lastDistance = s.liveSpeed / 3600;
    s.totalDistance += s.lastDistance;
    writeFile(s, sampleLine(s, true));
    s.table_speed_Moving.push_back(s.liveSpeed);
}

// A cadence that is not a number is 0, as for the power meter; the text is kept as received.
void LiveData::otherRpm(const TrainerCadence& cadence) {
    AppState& s = m_ctx.state;
    s.lastOtherRPM_zero = 5;
    s.otherRpm = cadence.text;
    s.liveCadence = cadence.rpm ? roundHalfUp(*cadence.rpm) : 0;
    raise(s._maxCadence, s.liveCadence);
    s.table_cadence.push_back(s.liveCadence);
}

// The position texts are kept as received.
void LiveData::gps(const GpsFix& fix) {
    AppState& s = m_ctx.state;
    s.lastSpeed_zero = 5;
    s.lastDistance = fix.distance;
    s.lastSpeed = floorTo(fix.speed, 0.1);
    s.liveSpeed = s.lastSpeed;
    raise(s._maxSpeed, s.liveSpeed);
    s.table_speed.push_back(s.liveSpeed);
    if (s._playing == Playing::Riding) {
        s.table_speed_Moving.push_back(s.liveSpeed);
        s.totalDistance += fix.distance;
    }
    s.lastGPS_lat = fix.latitude;
    s.lastGPS_lon = fix.longitude;
}

void LiveData::hr(const HeartRate& rate) {
    AppState& s = m_ctx.state;
    s.liveHeartRate = rate.bpm;
    raise(s._maxHR, s.liveHeartRate);
    if (s._playing == Playing::Riding) s.table_HR.push_back(s.liveHeartRate);
}

// A sector that is not a number gets level 0.
void LiveData::pie(const PedalSectors& sectors) {
    AppState& s = m_ctx.state;
    const BodyMeasure stored = SettingsView(s.decoded).weight();
    if (stored.emptyText()) return;
    const double weight = stored.number().value_or(0);
    // Sector numbers (1-based) of each slot; every sector fills two neighbouring slots.
    static constexpr int kFirst[12] = {5, 5, 1, 1, 6, 6, 2, 2, 3, 3, 4, 4};
    static constexpr int kSecond[12] = {7, 7, 9, 9, 8, 8, 10, 10, 11, 11, 12, 12};
    const auto level = [&](int sector) {
        return pieLevel(weight, sectors.powers[sector - 1].value_or(std::nan("")));
    };
    PieLevels first{}, second{};
    for (int i = 0; i < 12; ++i) {
        first[i] = level(kFirst[i]);
        second[i] = level(kSecond[i]);
    }
    callSlot(s.piePower_back, first, second);
}

void LiveData::battery(const BatteryLevel& battery) {
    if (m_ctx.state.nowMenu == 1) setBattery(battery.level);
}

void LiveData::battery2(const SecondBatteryLevel& battery) {
    if (m_ctx.state.nowMenu == 1) setBattery(-battery.charge);
}

// A level that is not a number changes no icon.
void LiveData::setBattery(const std::string& level) {
    if (const auto v = sensorNumber(level)) setBattery(*v);
}

void LiveData::setBattery(double v) {
    AppState& s = m_ctx.state;
    // From 128 up, and negative ("battery2"), the value is the left-hand unit's.
    const bool left = v >= 128 || v < 0;
    double charge = left ? (v >= 128 ? v - 128 : std::fabs(v)) : v;
    if (left && charge == 128) charge = 0;
    std::array<bool, 3>& icons = left ? s.batteryPic : s.batteryPic_L;
    icons = {};
    icons[charge > 50 ? 0 : charge > 30 ? 1 : 2] = true;
}

}  // namespace sw
