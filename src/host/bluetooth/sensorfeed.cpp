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

template <typename Event>
BridgeEvent bridge(const Event& event) {
    return {Event::kMode, event.encode()};
}

}  // namespace

FeedResult SensorFeed::value(std::uint16_t characteristic, ByteView value, double now,
                             double circumferenceMm) {
    switch (characteristic) {
        case uuid::powerMeasurement:
            return power(value, now);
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

FeedResult SensorFeed::power(ByteView value, double now) {
    const auto m = decodeCyclingPowerMeasurement(value);
    if (!m) return {{}, m.error()};
    if (m_type == kTrainerType) {
        if (!m->wheel) return {};
        m_realWheel = true;
        return {{bridge(TrainerSample{static_cast<double>(m->power),
                                      m->accumulatedTorque.value_or(0),
                                      static_cast<double>(m->wheel->cumulative),
                                      static_cast<double>(m->wheel->lastEventTime),
                                      {},
                                      {}})},
                {}};
    }
    if (m_type != kPowerMeterType) return {};
    if (!m_firstPowerAt) m_firstPowerAt = now;
    // A share of an unknown pedal says nothing about the left one.
    const double balance = m->pedalBalance && m->balanceIsLeft ? *m->pedalBalance : kEvenBalance;
    double cadence = 0;
    double timePosition = now - *m_firstPowerAt;
    if (m->crank) {
        cadence = m_crank.update(m->crank->cumulative, m->crank->lastEventTime, now).value_or(0);
        timePosition = m_crank.elapsedSeconds();
    }
    return {{bridge(PowerSample{static_cast<double>(m->power), balance, cadence, timePosition})},
            {}};
}

FeedResult SensorFeed::indoorBike(ByteView value, double now, double circumferenceMm) {
    const auto d = decodeIndoorBikeData(value);
    if (!d) return {{}, d.error()};
    FeedResult out;
    if (d->power) m_trainerPower = *d->power;
    if (d->cadence)
        out.events.push_back(bridge(TrainerCadence{formatNumber(*d->cadence), *d->cadence}));
    if (d->speed && !m_realWheel) {
        const double elapsed = m_lastBikeDataAt ? now - *m_lastBikeDataAt : 0;
        m_lastBikeDataAt = now;
        const WheelSample w = m_wheel.next(*d->speed, circumferenceMm, elapsed);
        out.events.insert(out.events.begin(),
                          bridge(TrainerSample{m_trainerPower,
                                               0.0,
                                               static_cast<double>(w.revolutions),
                                               static_cast<double>(w.eventTime),
                                               {},
                                               {}}));
    }
    return out;
}

FeedResult SensorFeed::heartRate(ByteView value) const {
    const auto m = decodeHeartRateMeasurement(value);
    if (!m) return {{}, m.error()};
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
