/*
 * Decodes one received value at a time into bridge events, or into the decoder's error when the
 * bytes can't be read. The characteristic picks the handler, and for power and battery the device
 * type then decides what comes out; a characteristic without a handler gives an empty result and
 * no error. Both sources of trainer speed meet in trainerSample, which asks the host's shared
 * TrainerStream whether a sample is due. The crank and wheel rates keep state between calls, so
 * values have to be passed in the order they arrived.
 */
#include "host/bluetooth/sensorfeed.h"

#include "core/hostevents.h"
#include "core/numbers.h"
#include "host/ble/cyclingpower.h"
#include "host/ble/deviceinfo.h"
#include "host/ble/heartrate.h"
#include "host/ble/indoorbikedata.h"
#include "host/bluetooth/devicetype.h"

namespace sw::ble {

namespace {

constexpr double kEvenBalance = 50;
constexpr double kMostSpeedKmh = 150;
constexpr double kMostCadence = 180;

template <typename Event>
BridgeEvent bridge(const Event& event) {
    return {Event::kMode, event.encode()};
}

}  // namespace

FeedResult SensorFeed::value(std::uint16_t characteristic, ByteView value, double now,
                             double circumferenceMm) {
    switch (characteristic) {
        case uuid::powerMeasurement:
            return power(value, now, circumferenceMm);
        case uuid::indoorBikeData:
            return indoorBike(value, now, circumferenceMm);
        case uuid::heartRateMeasurement:
            return heartRate(value);
        case uuid::batteryLevel:
            return battery(value);
        default:
            return {};
    }
}

std::vector<BridgeEvent> SensorFeed::trainerSample(double power, std::optional<double> speedKmh,
                                                   double now, double circumferenceMm) {
    // The order of the tests matters: due() books the next slot when it says yes, so a missing or
    // too high speed is turned away first, or it would use up that second. The wheel counters
    // advance only for samples that go out, so their elapsed time runs from the last one sent.
    if (!speedKmh || *speedKmh > kMostSpeedKmh || !m_trainer->due(now)) return {};
    const WheelSample w = m_trainer->wheel(*speedKmh, circumferenceMm, now);
    return {bridge(TrainerSample{
        power, 0.0, static_cast<double>(w.revolutions), static_cast<double>(w.eventTime), {}, {}})};
}

FeedResult SensorFeed::power(ByteView value, double now, double circumferenceMm) {
    const auto m = decodeCyclingPowerMeasurement(value);
    if (!m) return {{}, m.error()};
    if (m_type == kTrainerType) {
        if (!m->wheel) return {};
        // Set once and never cleared: from here on indoorBike leaves out its own speed, so the two
        // sources don't both feed the stream.
        m_realWheel = true;
        const auto rpm = m_wheel.update(m->wheel->cumulative, m->wheel->lastEventTime, now);
        // Without a rate, the empty optional itself serves as the empty speed, and trainerSample
        // then sends nothing.
        const auto speed = rpm ? std::optional(wheelSpeedKmh(*rpm, circumferenceMm)) : rpm;
        return {trainerSample(m->power, speed, now, circumferenceMm), {}};
    }
    if (m_type != kPowerMeterType) return {};
    // A share of an unknown pedal says nothing about the left one.
    const double balance = m->pedalBalance && m->balanceIsLeft ? *m->pedalBalance : kEvenBalance;
    const double cadence =
        m->crank ? m_crank.update(m->crank->cumulative, m->crank->lastEventTime, now).value_or(0)
                 : 0;
    return {{bridge(PowerSample{static_cast<double>(m->power), balance, cadence, now})}, {}};
}

FeedResult SensorFeed::indoorBike(ByteView value, double now, double circumferenceMm) {
    const auto d = decodeIndoorBikeData(value);
    if (!d) return {{}, d.error()};
    FeedResult out;
    if (d->power) m_trainerPower = *d->power;
    if (!m_realWheel) out.events = trainerSample(m_trainerPower, d->speed, now, circumferenceMm);
    if (d->cadence) {
        // Cadence goes out with each record that carries it, outside the one-a-second limit; 180
        // passes unchanged, 181 becomes 0.
        const double rpm = *d->cadence <= kMostCadence ? *d->cadence : 0;
        out.events.push_back(bridge(TrainerCadence{formatNumber(rpm), rpm}));
    }
    return out;
}

FeedResult SensorFeed::heartRate(ByteView value) const {
    const auto m = decodeHeartRateMeasurement(value);
    if (!m) return {{}, m.error()};
    // When the strap doesn't report contact this is empty and the reading is kept; only an
    // explicit "no contact" drops it.
    if (m->contact && !*m->contact) return {};
    return {{bridge(HeartRate{static_cast<double>(m->bpm)})}, {}};
}

FeedResult SensorFeed::battery(ByteView value) const {
    const auto level = decodeBatteryLevel(value);
    if (!level) return {{}, level.error()};
    // Only the power meter's charge has icons; the app drops a level of 0 itself.
    if (m_type != kPowerMeterType) return {};
    return {{bridge(BatteryLevel{static_cast<double>(*level)})}, {}};
}

}  // namespace sw::ble
