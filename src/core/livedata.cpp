#include "core/livedata.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/jsonvalues.h"
#include "core/numbers.h"
#include "core/piepower.h"
#include "core/samplelog.h"
#include "core/settings.h"

namespace sw {

namespace {

// Far beyond any sensor value (a 32-bit revolution count included), and small enough that
// sums, differences and the speed formula stay finite.
constexpr double kSensorLimit = 1e12;

// A host number, or nullopt for a text that is not one or is out of any sensor's range.
std::optional<double> sensorNumber(const std::string& text) {
    const auto value = toNumber(text);
    if (!value || std::fabs(*value) > kSensorLimit) return std::nullopt;
    return value;
}

// The position texts go into the sample file as received, so a control character (a line
// feed above all) would split or garble its row.
bool plainText(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

void raise(double& maximum, double value) {
    if (value > maximum) maximum = value;
}

}  // namespace

// Dropped whole with fewer than four fields or a power, balance or time position that is not
// a number; a cadence that is not a number is 0.
void LiveData::msg(const std::string& kt) {
    AppState& s = m_ctx.state;
    const auto f = split(kt, ',');
    if (f.size() < 4) return;
    const auto power = sensorNumber(f[0]);
    const auto balance = sensorNumber(f[1]);
    const auto cadence = sensorNumber(f[2]);
    const auto position = sensorNumber(f[3]);
    if (!power || !balance || !position) return;

    s.lastMsg_zero = 5;
    s.livePower = *power;
    s._balance = *balance;
    s._timePosition = *position;
    // The limit applies before rounding: 180.4 is 0, 179.5 is 180.
    s.liveCadence = cadence && *cadence <= 180 ? roundHalfUp(*cadence) : 0;
    raise(s._maxPower, s.livePower);
    raise(s._maxCadence, s.liveCadence);
    s.table_balance.push_back(s._balance);
    s.table_cadence.push_back(s.liveCadence);
    s.table_power.push_back(s.livePower);
    if (s._playing != 3) return;
    writeFile(m_ctx, sampleLine(s, false));
    s.table_every30s_power.push_back(s.livePower);
    s.total_30s_power += s.livePower;
    if (s.table_every30s_power.size() == 30) {
        s.table_30s_power.push_back(s.total_30s_power / 30);
        s.total_30s_power = 0;
        s.table_every30s_power.clear();
    }
}

// Dropped whole with fewer than four fields or a power, revolution count or event time that
// is not a number (the unused torque is not looked at), so the previous counters stay.
void LiveData::training(const std::string& kt) {
    AppState& s = m_ctx.state;
    const auto f = split(kt, ',');
    if (f.size() < 4) return;
    const auto power = sensorNumber(f[0]);
    const auto revolutions = sensorNumber(f[2]);
    const auto eventTime = sensorNumber(f[3]);
    if (!power || !revolutions || !eventTime) return;

    // The event time counts 1/2048 s up to 65535 and wraps to 0.
    double dt = *eventTime - numberOr(s.tempTime, 0);
    if (dt < 0) dt += 65536;
    s.tempTime = f[3];
    const double dn = *revolutions - numberOr(s.tempCount, 0);
    s.tempCount = f[2];
    const double circumference = memberNumber(s.decoded, "circum");
    double speed = dt == 0 ? 0 : 2048 * circumference * dn / dt / 1000000 * 3600;
    // Only an absurd stored circumference gets here.
    if (!std::isfinite(speed)) speed = 0;
    speed = floorTo(speed, 0.1);

    s.lastSpeed_zero = 5;
    s.lastMsg_zero = 5;
    s.lastSpeed = s.liveSpeed = s.speedadada = speed;
    raise(s._maxSpeed, speed);
    s.table_speed.push_back(speed);
    s.livePower = s.resisPower = *power;
    raise(s._maxPower, s.livePower);
    s.table_power.push_back(s.livePower);
    if (s._playing != 3) return;
    // One trainer sample stands for one second.
    s.lastDistance = s.liveSpeed / 3600;
    s.totalDistance += s.lastDistance;
    writeFile(m_ctx, sampleLine(s, true));
    s.table_speed_Moving.push_back(s.liveSpeed);
}

// A cadence that is not a number is 0, as for the power meter; the text is kept as received.
void LiveData::otherRpm(const std::string& kt) {
    AppState& s = m_ctx.state;
    s.lastOtherRPM_zero = 5;
    s.otherRpm = kt;
    const auto cadence = sensorNumber(kt);
    s.liveCadence = cadence ? roundHalfUp(*cadence) : 0;
    raise(s._maxCadence, s.liveCadence);
    s.table_cadence.push_back(s.liveCadence);
}

// Dropped whole with fewer than four fields, any of the four that is not a number or a
// position text with a control character; the position texts are kept as received.
void LiveData::gps(const std::string& kt) {
    AppState& s = m_ctx.state;
    const auto f = split(kt, ',');
    if (f.size() < 4) return;
    const auto distance = sensorNumber(f[2]);
    const auto speed = sensorNumber(f[3]);
    if (!sensorNumber(f[0]) || !sensorNumber(f[1]) || !distance || !speed) return;
    if (!plainText(f[0]) || !plainText(f[1])) return;

    s.lastSpeed_zero = 5;
    s.lastDistance = *distance;
    s.lastSpeed = floorTo(*speed, 0.1);
    s.liveSpeed = s.lastSpeed;
    raise(s._maxSpeed, s.liveSpeed);
    s.table_speed.push_back(s.liveSpeed);
    if (s._playing == 3) {
        s.table_speed_Moving.push_back(s.liveSpeed);
        s.totalDistance += *distance;
    }
    s.lastGPS_lat = f[0];
    s.lastGPS_lon = f[1];
}

// Dropped whole when the rate is not a number.
void LiveData::hr(const std::string& kt) {
    AppState& s = m_ctx.state;
    const auto rate = sensorNumber(kt);
    if (!rate) return;
    s.liveHeartRate = *rate;
    raise(s._maxHR, s.liveHeartRate);
    if (s._playing == 3) s.table_HR.push_back(s.liveHeartRate);
}

// Dropped whole with fewer than twelve fields; a sector that is not a number gets level 0.
void LiveData::pie(const std::string& kt) {
    AppState& s = m_ctx.state;
    const auto weightField = s.decoded.find("weight");
    if (weightField != s.decoded.end() && weightField->is_string() &&
        weightField->get<std::string>().empty())
        return;
    const auto f = split(kt, ',');
    if (f.size() < 12) return;
    const double weight = memberNumber(s.decoded, "weight");
    // Sector numbers (1-based) of each slot; every sector fills two neighbouring slots.
    static constexpr int kFirst[12] = {5, 5, 1, 1, 6, 6, 2, 2, 3, 3, 4, 4};
    static constexpr int kSecond[12] = {7, 7, 9, 9, 8, 8, 10, 10, 11, 11, 12, 12};
    const auto level = [&](int sector) {
        return pieLevel(weight, sensorNumber(f[sector - 1]).value_or(std::nan("")));
    };
    PieLevels first{}, second{};
    for (int i = 0; i < 12; ++i) {
        first[i] = level(kFirst[i]);
        second[i] = level(kSecond[i]);
    }
    callSlot(s.piePower_back, first, second);
}

void LiveData::battery(const std::string& kt) {
    if (m_ctx.state.nowMenu == 1 && kt != "0") setBattery(kt);
}

void LiveData::battery2(const std::string& kt) {
    if (m_ctx.state.nowMenu == 1 && kt != "0") setBattery("-" + kt);
}

// A level that is not a number changes no icon.
void LiveData::setBattery(const std::string& level) {
    AppState& s = m_ctx.state;
    const auto v = sensorNumber(level);
    if (!v) return;
    // From 128 up, and negative ("battery2"), the value is the left-hand unit's.
    const bool left = *v >= 128 || *v < 0;
    double charge = left ? (*v >= 128 ? *v - 128 : std::fabs(*v)) : *v;
    if (left && charge == 128) charge = 0;
    std::array<bool, 3>& icons = left ? s.batteryPic : s.batteryPic_L;
    icons = {};
    icons[charge > 50 ? 0 : charge > 30 ? 1 : 2] = true;
}

}  // namespace sw
