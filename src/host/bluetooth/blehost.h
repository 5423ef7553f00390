// The host for "--host ble": standard Bluetooth LE power meters, heart-rate straps, speed and
// cadence sensors and smart trainers, driven through a Transport and met by the app through
// the same commands and events as the simulated host.
//
// A scan lists the devices that advertise a known profile (devicetype.h), strongest first.
// Once linked, a device's measurements are turned into events by its SensorFeed, the trainer's
// samples through one TrainerStream for every link, so a reconnect goes on where it was. The
// trainer's load commands ("PWM", "ERG_SIM", "spindown") go to its Fitness Machine Control Point
// through one request queue, and the power meter's offset compensation ("crank") to its Cycling
// Power Control Point. Version requests read the Device Information of the side's device: the
// power meter after "modeSwitch" 1, the trainer after 2, never a strap or a speed/cadence
// sensor. A device that drops without the app asking is linked again, tried after 1, 2, 4 …
// at most 10 s, until it is back, the app lets it go ("BLEclose", "BLEClean") or links another
// of its kind; the app meets each return as a link down and a link up. "GPS_start" starts the
// position source and a new track, whose fixes go out as "GPS" events until "GPS_end" or
// "GPS_close"; without a source the ride goes on without positions. Firmware updates and the
// standard-less events ("pie", "zipName", "extend") are not available; mail goes as with the
// simulated host (ridemail.h).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/ble/ftmsfeature.h"
#include "host/bluetooth/ftmsrequests.h"
#include "host/bluetooth/sensorfeed.h"
#include "host/bluetooth/spindownbridge.h"
#include "host/bluetooth/transport.h"
#include "host/devicehost.h"
#include "host/position/gpstrack.h"
#include "host/position/positionsource.h"
#include "runtime/runtime.h"

namespace sw {

class BleHost : public DeviceHost, private ble::TransportListener, private gps::SourceListener {
public:
    // `runtime` must outlive the host; `circumferenceMm` gives the wheel of the settings
    // document whenever a trainer's speed is turned into wheel counters.
    BleHost(std::unique_ptr<ble::Transport> transport, Runtime& runtime,
            std::filesystem::path dataDir, std::function<double()> circumferenceMm);
    ~BleHost() override;

    nlohmann::json command(const std::string& mode,
                           const std::optional<nlohmann::json>& text) override;

    // Where the GPS commands find their fixes; without one they say once that there is none.
    void setPositionSource(std::unique_ptr<gps::Source> source);

    // Uids of the devices linked, in the order their links came up.
    std::vector<std::string> linkedUids() const { return m_order; }
    bool connecting(const std::string& uid) const { return m_connecting.count(uid) > 0; }

private:
    struct Seen {
        ble::Advert advert;
        std::string type;
    };
    // A device the app linked and has not let go.
    struct Wanted {
        std::string type;
        bool returning = false;  // it dropped by itself and is being linked again
        double waitSeconds = 1;  // before the next try
        int attempt = 0;         // the try a timer belongs to; another one's does nothing
    };
    struct Link {
        std::string name;
        std::string type;
        std::set<ble::GattRef> characteristics;
        ble::SensorFeed feed;
        ble::FtmsRequestQueue control;
        std::optional<ble::FtmsFeatures> features;
        bool calibrating = false;
    };

    static const HandlerTable<BleHost>& handlers();

    nlohmann::json scan(const HostCommand& command);
    nlohmann::json stopScan(const HostCommand& command);
    nlohmann::json connect(const HostCommand& command);
    nlohmann::json close(const HostCommand& command);
    nlohmann::json clean(const HostCommand& command);
    nlohmann::json list(const HostCommand& command);
    nlohmann::json version(const HostCommand& command);
    nlohmann::json resistance(const HostCommand& command);
    nlohmann::json ergSim(const HostCommand& command);
    nlohmann::json spindown(const HostCommand& command);
    nlohmann::json crank(const HostCommand& command);
    nlohmann::json dfu(const HostCommand& command);
    nlohmann::json gpsStart(const HostCommand& command);
    nlohmann::json gpsStop(const HostCommand& command);

    void deviceSeen(const ble::Advert& advert) override;
    void scanEnded(const std::string& problem) override;
    void linkUp(const std::string& uid, const std::vector<ble::GattRef>& characteristics) override;
    void linkDown(const std::string& uid, bool wasUp, const std::string& reason) override;
    void valueChanged(const std::string& uid, ble::GattRef ref, ble::ByteView value,
                      double now) override;
    void valueRead(const std::string& uid, ble::GattRef ref, ble::ByteView value) override;
    void operationFailed(const std::string& uid, ble::GattRef ref, const std::string& why) override;
    void positionFixed(const gps::Fix& fix) override;
    void positionUnavailable(const std::string& why) override;

    // The next try to link a wanted device that dropped, after its wait; the wait doubles.
    void tryAgainLater(const std::string& uid);
    void tryAgain(const std::string& uid, int attempt);
    void letGo(const std::string& uid);

    void sendTable();
    void logOnce(const std::string& key, const std::string& line, const char* topic = "Bluetooth");
    Link* linkOfType(const std::string& type, std::string* uid = nullptr);
    void queueRequest(ble::QueuedRequest request);
    void applyQueueStep(const std::string& uid, const ble::QueueStep& step);
    void machineStatus(Link& link, ble::ByteView value);
    void powerControlAnswer(Link& link, ble::ByteView value);

    std::unique_ptr<ble::Transport> m_transport;
    std::function<double()> m_circumference;
    std::map<std::string, Seen> m_seen;  // by uid, every device a scan found
    std::set<std::string> m_connecting;
    std::map<std::string, Wanted> m_wanted;  // by uid
    int m_attempts = 0;
    // Before the links, whose feeds hand the trainer's samples to it.
    ble::TrainerStream m_trainerStream;
    std::map<std::string, Link> m_links;  // by uid, links that are up
    std::vector<std::string> m_order;
    ble::SpindownBridge m_spindown;
    std::set<std::string> m_logged;
    bool m_scanning = false;
    std::unique_ptr<gps::Source> m_position;
    gps::Track m_track;
    bool m_tracking = false;  // between "GPS_start" and "GPS_end" or "GPS_close"
};

}  // namespace sw
