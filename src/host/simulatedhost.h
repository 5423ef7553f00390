// The default host: simulated sensors on app time. A scan finds the devices of simdevices.h,
// linked devices stream what one RiderModel rides, the trainer takes its load commands, GPS
// rides a loop, firmware updates and mails are acted out. Everything runs on the Runtime's
// timers and one seeded generator, so a script with the same seed gets the same ride.
//
// Timing, in app time: a scan reports within a second and then every second for its length;
// a link comes up 0.8-2 s after the request; power-meter samples every 250 ms, pie, trainer,
// heart-rate samples and GPS fixes every second, batteries every 30 s; version, level and
// control-point answers within 60-200 ms; calibration in 2.5 s; a firmware update in 8 s. The
// faulty unit of the catalogue fails its updates and calibrations.
//
// With dropouts on (--sim-dropouts), each linked device loses its link 2-5 minutes after it
// came up and stays away for 15 s; the host tries to link it again after 1, 2, 4 … at most
// 10 s, as the Bluetooth host does, until it is back, the app lets it go or links another of
// its kind. The dropouts draw from a generator of their own, so the rest of a seeded run
// stays as it is.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/hostevents.h"
#include "host/bikephysics.h"
#include "host/devicehost.h"
#include "host/gpsroute.h"
#include "host/ridermodel.h"
#include "host/ridersetup.h"
#include "host/simdevices.h"
#include "host/simrandom.h"
#include "host/trainercontrol.h"
#include "host/wheelsensor.h"
#include "runtime/runtime.h"

namespace sw {

using SideKind = bool (*)(DeviceKind);

class SimulatedHost : public DeviceHost {
public:
    // `runtime` must outlive the host; `dataDir` receives the mail outbox.
    SimulatedHost(Runtime& runtime, std::uint32_t seed, std::filesystem::path dataDir);

    // Once, after the event sink is wired: reports the firmware packages ("zipName").
    void start();
    // Off by default.
    void setDropouts(bool on) { m_dropoutsOn = on; }
    // The rider's mass and the wheel the trainer counts with; values out of any rider's or
    // wheel's range keep their defaults.
    void setRiderSetup(const RiderSetup& setup);

    nlohmann::json command(const std::string& mode,
                           const std::optional<nlohmann::json>& text) override;

    // What tests and the app may ask.
    std::vector<std::string> linkedUids() const;  // in the order the links came up
    bool linked(const std::string& uid) const;
    bool connecting(const std::string& uid) const { return m_connecting.count(uid) > 0; }
    bool scanning() const;
    bool gpsRunning() const { return m_gps; }
    const std::vector<HostCommand>& commands() const { return m_commands; }
    const std::vector<std::string>& languageTexts() const { return m_languageTexts; }
    int pwmLevel() const { return m_pwmLevel; }  // the last "PWM" level asked for
    const TrainerLoad& trainerLoad() const { return m_trainer.load(); }
    const RiderModel& rider() const { return m_rider; }
    const BikePhysics& bike() const { return m_bike; }
    const RiderSetup& riderSetup() const { return m_setup; }
    std::string firmwareOf(const std::string& uid) const;
    std::filesystem::path outboxFolder() const { return m_mailer.outbox().folder(); }

private:
    static const HandlerTable<SimulatedHost>& handlers();

    nlohmann::json bleScan(const HostCommand& command);
    nlohmann::json bleStop(const HostCommand& command);
    nlohmann::json bleConnect(const HostCommand& command);
    nlohmann::json bleClose(const HostCommand& command);
    nlohmann::json bleClean(const HostCommand& command);
    nlohmann::json bleList(const HostCommand& command);
    nlohmann::json bleVer(const HostCommand& command);
    nlohmann::json gpsStart(const HostCommand& command);
    nlohmann::json gpsStop(const HostCommand& command);
    nlohmann::json language(const HostCommand& command);
    nlohmann::json pwm(const HostCommand& command);
    nlohmann::json ergSim(const HostCommand& command);
    nlohmann::json spindown(const HostCommand& command);
    nlohmann::json crank(const HostCommand& command);
    nlohmann::json calibration(const HostCommand& command);
    nlohmann::json dfu(const HostCommand& command);

    // What a device keeps between links.
    struct DeviceState {
        double rssi = -70;
        double sensorSeconds = 0;  // power meters' running time
        int battery = 90;
        int battery2 = 90;  // the older pair's left unit
        WheelSensor wheel;  // the trainer's
        std::string firmware;
    };
    struct Link {
        const SimDevice* device;
        std::uint64_t ticks = 0;
    };

    using DeviceHost::send;
    TimerId later(double ms, std::function<void()> fn);
    void scanReport();
    void stopScan();
    void link(const SimDevice& device);
    void unlink(const std::string& uid);
    // A linked device's dropout, the tries to link it again, and their end.
    void planDropout(const SimDevice& device);
    void dropOut(const SimDevice& device);
    void tryToReturn(const SimDevice& device);
    void endDropout(const std::string& uid);
    const Link* findLink(const std::string& uid) const;
    const SimDevice* linkedDevice(bool (*test)(DeviceKind)) const;  // the first of that kind
    bool linkedKind(bool (*test)(DeviceKind)) const;
    // The kind of device the side in use (`modeSwitch` 1 or 2) rides with; none on side 0.
    SideKind sideKind() const;
    // The linked device of the side in use: what version requests are about.
    const SimDevice* sideDevice() const;
    void applyLoad();
    void ensureTicking();
    void stopTickingWhenIdle();
    void tick();
    void stream(const SimDevice& device, std::uint64_t ticks);
    void powerMeterSample(const SimDevice& device, std::uint64_t ticks, DeviceState& state);
    void trainerSample(std::uint64_t ticks, DeviceState& state);
    void gpsFix();
    std::string tableText() const;
    bool visibleInScan(const SimDevice& device) const;

    SimRandom m_random;
    // A device that drops: its timer (the drop, or the next try), when it is in range again,
    // and the wait before the try after the next.
    struct Dropout {
        TimerId timer = 0;
        double backAtMs = 0;
        double waitMs = 0;
    };
    bool m_dropoutsOn = false;
    SimRandom m_dropoutRandom;
    std::map<std::string, Dropout> m_dropouts;  // by uid
    RiderModel m_rider;
    BikePhysics m_bike;
    RiderSetup m_setup;
    GpsRoute m_route;
    TrainerControl m_trainer;

    std::map<std::string, DeviceState> m_state;  // by uid
    std::vector<Link> m_links;
    std::map<std::string, TimerId> m_connecting;
    // Each side's device linked last, also after it went: an update's target.
    const SimDevice* m_lastPowerMeter = nullptr;
    const SimDevice* m_lastTrainer = nullptr;
    std::vector<TimerId> m_replies;  // pending answers, dropped by "BLEClean"

    TimerId m_scanTimer = 0;
    int m_scanReportsLeft = 0;
    TimerId m_tickTimer = 0;
    bool m_gps = false;
    std::uint64_t m_gpsTicks = 0;
    double m_gpsMetres = 0;  // ridden since the last fix

    std::vector<HostCommand> m_commands;
    std::vector<std::string> m_languageTexts;
    int m_pwmLevel = 0;
};

}  // namespace sw
