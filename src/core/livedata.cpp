#include "core/livedata.h"

#include <cmath>

#include "core/hostevents.h"
#include "core/numbers.h"
#include "core/piepower.h"
#include "core/samplelog.h"
#include "core/sceneids.h"
#include "core/settingsfields.h"

namespace sw {

namespace {

void raise(double& maximum, double value) {
    if (value > maximum) maximum = value;
}

}  // namespace

void addToThirtySecondBlock(double& blockTotal, SampleTables& tables, double power) {
    tables.table_every30s_power.push_back(power);
    blockTotal += power;
    if (tables.table_every30s_power.size() == 30) {
        tables.table_30s_power.push_back(blockTotal / 30);
        blockTotal = 0;
        tables.table_every30s_power.clear();
    }
}

// A cadence that is not a number is 0.
void LiveData::msg(const PowerSample& sample) {
    RideState& ride = m_parts.ride;
    LiveSlots& live = m_parts.live;
    SampleTables& tables = m_parts.tables;
    ride.lastMsg_zero = 5;
    live.livePower = sample.power;
    ride._balance = sample.balance;
    ride._timePosition = sample.timePosition;
    // The limit applies before rounding: 180.4 is 0, 179.5 is 180.
    const auto& cadence = sample.cadence;
    live.liveCadence = cadence && *cadence <= 180 ? roundHalfUp(*cadence) : 0;
    raise(ride._maxPower, live.livePower);
    raise(ride._maxCadence, live.liveCadence);
    tables.table_balance.push_back(ride._balance);
    tables.table_cadence.push_back(live.liveCadence);
    tables.table_power.push_back(live.livePower);
    if (ride._playing != Playing::Riding) return;
    writeSampleLine(m_parts.log, live, false);
    if (ride.rideSide == RideKind::PowerMeter)
        addToThirtySecondBlock(ride.total_30s_power, tables, live.livePower);
    noteRideState(m_parts.stateFile);
}

// A sample that does not decode leaves the previous counters.
void LiveData::training(const TrainerSample& sample) {
    RideState& ride = m_parts.ride;
    TrainerSamples& trainer = m_parts.trainer;
    LiveSlots& live = m_parts.live;
    SampleTables& tables = m_parts.tables;
    // The event time counts 1/2048 s up to 65535 and wraps to 0.
    double dt = sample.eventTime - numberOr(trainer.tempTime, 0);
    if (dt < 0) dt += 65536;
    trainer.tempTime = sample.eventTimeText;
    const double dn = sample.revolutions - numberOr(trainer.tempCount, 0);
    trainer.tempCount = sample.revolutionsText;
    const double circumference = SettingsView(m_parts.settings.decoded).circum();
    double speed = dt == 0 ? 0 : 2048 * circumference * dn / dt / 1000000 * 3600;
    // Only an absurd stored circumference gets here.
    if (!std::isfinite(speed)) speed = 0;
    speed = floorTo(speed, 0.1);

    ride.lastSpeed_zero = 5;
    ride.lastMsg_zero = 5;
    ride.lastSpeed = live.liveSpeed = trainer.speedadada = speed;
    raise(ride._maxSpeed, speed);
    tables.table_speed.push_back(speed);
    live.livePower = trainer.resisPower = sample.power;
    raise(ride._maxPower, live.livePower);
    tables.table_power.push_back(live.livePower);
    if (ride._playing != Playing::Riding) return;
    // One trainer sample stands for one second.
    ride.lastDistance = live.liveSpeed / 3600;
    ride.totalDistance += ride.lastDistance;
    writeSampleLine(m_parts.log, live, true);
    tables.table_speed_Moving.push_back(live.liveSpeed);
    // A trainer measures power as a crank does: on a ride started on the trainer side its
    // samples make the blocks.
    if (ride.rideSide == RideKind::Trainer)
        addToThirtySecondBlock(ride.total_30s_power, tables, live.livePower);
    noteRideState(m_parts.stateFile);
}

// A cadence that is not a number is 0, as for the power meter; the text is kept as received.
void LiveData::otherRpm(const TrainerCadence& cadence) {
    RideState& ride = m_parts.ride;
    LiveSlots& live = m_parts.live;
    SampleTables& tables = m_parts.tables;
    ride.lastOtherRPM_zero = 5;
    m_parts.trainer.otherRpm = cadence.text;
    live.liveCadence = cadence.rpm ? roundHalfUp(*cadence.rpm) : 0;
    raise(ride._maxCadence, live.liveCadence);
    tables.table_cadence.push_back(live.liveCadence);
}

// The position texts are kept as received.
void LiveData::gps(const GpsFix& fix) {
    RideState& ride = m_parts.ride;
    LiveSlots& live = m_parts.live;
    SampleTables& tables = m_parts.tables;
    ride.lastSpeed_zero = 5;
    ride.lastDistance = fix.distance;
    ride.lastSpeed = floorTo(fix.speed, 0.1);
    live.liveSpeed = ride.lastSpeed;
    raise(ride._maxSpeed, live.liveSpeed);
    tables.table_speed.push_back(live.liveSpeed);
    if (ride._playing == Playing::Riding) {
        tables.table_speed_Moving.push_back(live.liveSpeed);
        ride.totalDistance += fix.distance;
    }
    // The lines logged so far carry an earlier ride's position, if any.
    if (ride._playing != Playing::Stopped && !ride.firstFixLine)
        ride.firstFixLine = ride.sampleLines;
    ride.lastGPS_lat = fix.latitude;
    ride.lastGPS_lon = fix.longitude;
}

void LiveData::hr(const HeartRate& rate) {
    RideState& ride = m_parts.ride;
    LiveSlots& live = m_parts.live;
    SampleTables& tables = m_parts.tables;
    live.liveHeartRate = rate.bpm;
    raise(ride._maxHR, live.liveHeartRate);
    if (ride._playing == Playing::Riding) tables.table_HR.push_back(live.liveHeartRate);
}

// A sector that is not a number gets level 0.
void LiveData::pie(const PedalSectors& sectors) {
    const BodyMeasure stored = SettingsView(m_parts.settings.decoded).weight();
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
    callSlot(m_parts.callbacks.piePower_back, first, second);
}

void LiveData::battery(const BatteryLevel& battery) {
    if (m_parts.navigation.nowMenu == kPowerMeterSide) setBattery(battery.level);
}

void LiveData::battery2(const SecondBatteryLevel& battery) {
    if (m_parts.navigation.nowMenu == kPowerMeterSide) setBattery(-battery.charge);
}

// A level that is not a number changes no icon.
void LiveData::setBattery(const std::string& level) {
    if (const auto v = sensorNumber(level)) setBattery(*v);
}

void LiveData::setBattery(double v) {
    // From 128 up, and negative ("battery2"), the value is the left-hand unit's.
    const bool left = v >= 128 || v < 0;
    double charge = left ? (v >= 128 ? v - 128 : std::fabs(v)) : v;
    if (left && charge == 128) charge = 0;
    std::array<bool, 3>& icons = left ? m_parts.display.batteryPic : m_parts.display.batteryPic_L;
    icons = {};
    icons[charge > 50 ? 0 : charge > 30 ? 1 : 2] = true;
}

void settleLiveSlots(LiveSlots& live) {
    live.liveCadence = floorTo(live.liveCadence, 0.01);
    live.liveSpeed = floorTo(live.liveSpeed, 0.01);
}

}  // namespace sw
