/*
 * Carries the Transport interface over Qt's Bluetooth LE classes. A scan fills a table of devices
 * by uid, and connect() works only for a uid in that table. A link then goes through connecting,
 * service discovery and the details of each known service before linkUp() is reported; after that,
 * subscriptions, reads and writes are addressed by service and characteristic. Whichever way a
 * link ends, it passes through drop(), which removes its record and silences its signals. Qt's
 * signals drive all of this, and the handlers look the link up by uid again because it may be gone
 * by then.
 */
#include "host/bluetooth/qttransport.h"

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QElapsedTimer>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <map>
#include <set>

#include "host/bluetooth/devicetype.h"

namespace sw::ble {

namespace {

// The services the host reads; others are not discovered.
constexpr std::uint16_t kServices[] = {uuid::cyclingPower, uuid::fitnessMachine,    uuid::heartRate,
                                       uuid::speedCadence, uuid::deviceInformation, uuid::battery};

// Gives 0 for a UUID that has no 16-bit form; callers use that as "not a standard service", so
// vendor services fall out of adverts and of discovery.
std::uint16_t shortUuid(const QBluetoothUuid& u) {
    bool ok = false;
    const quint16 s = u.toUInt16(&ok);
    return ok ? s : 0;
}

std::string scanProblem(QBluetoothDeviceDiscoveryAgent::Error error, const QString& qtText) {
    using E = QBluetoothDeviceDiscoveryAgent::Error;
    switch (error) {
        case E::PoweredOffError:
            return "the Bluetooth adapter is powered off";
        case E::MissingPermissionsError:
            return "no permission to use Bluetooth (join the bluetooth group)";
        default:
            // Qt reports a missing adapter and a missing bluetoothd alike.
            return "no Bluetooth (" + qtText.toStdString() +
                   "): is bluetoothd running and an adapter present?";
    }
}

// Copies the bytes, so the result does not depend on the lifetime of the QByteArray.
Bytes bytesOf(const QByteArray& a) {
    return {reinterpret_cast<const std::uint8_t*>(a.constData()),
            reinterpret_cast<const std::uint8_t*>(a.constData()) + a.size()};
}

class QtTransport final : public Transport {
public:
    QtTransport() { m_clock.start(); }
    ~QtTransport() override {
        // With the listener cleared first, nothing that happens while the links are torn down can
        // call back into a host that may itself be in destruction.
        setListener(nullptr);
        while (!m_links.empty()) drop(m_links.begin()->first);
    }

    void startScan(int seconds) override;
    void stopScan() override {
        if (m_agent && m_agent->isActive()) m_agent->stop();
    }
    void connect(const std::string& uid) override;
    void disconnect(const std::string& uid) override {
        const auto it = m_links.find(uid);
        if (it == m_links.end()) return;
        // Read before drop(), which destroys the record. The listener is told afterwards, when the
        // uid is already free, so it may connect again from inside linkDown().
        const bool wasUp = it->second->up;
        drop(uid);
        if (listener()) listener()->linkDown(uid, wasUp, {});
    }
    void subscribe(const std::string& uid, GattRef ref) override;
    void read(const std::string& uid, GattRef ref) override;
    void write(const std::string& uid, GattRef ref, const Bytes& value) override;
    // Seconds since construction from a steady clock, for example 2,500,000,000 ns gives 2.5. Only
    // differences between two values mean anything.
    double now() const override { return static_cast<double>(m_clock.nsecsElapsed()) / 1e9; }

private:
    // State of one link from connect() until drop(). The services are children of the controller,
    // so these raw pointers end with it; a link that is still connecting is in the map too, with
    // `up` false.
    struct Link {
        QLowEnergyController* controller = nullptr;
        std::map<std::uint16_t, QLowEnergyService*> services;
        // Reaches 0 once each service has either delivered its details or failed to; only then
        // does the link count as up.
        int pending = 0;  // services still discovering their details
        bool up = false;
        std::set<GattRef> subscribed;
        std::map<GattRef, QByteArray> justRead;                // a read's echo as a value change
        // Qt's service error signal carries no characteristic, so the latest one asked for in each
        // service is remembered to name the operation that failed.
        std::map<std::uint16_t, GattRef> lastRead, lastWrite;  // by service
    };

    // The pointer is good only until the link is dropped, which a listener call can cause, so it
    // should not be used after one.
    Link* find(const std::string& uid) {
        const auto it = m_links.find(uid);
        return it == m_links.end() ? nullptr : it->second.get();
    }
    // A characteristic of a link; an invalid one when the link or its service is unknown.
    struct Target {
        Link* link = nullptr;
        QLowEnergyService* service = nullptr;
        QLowEnergyCharacteristic characteristic;
    };
    Target target(const std::string& uid, GattRef ref);
    void drop(const std::string& uid);
    void lost(const std::string& uid, const std::string& reason);
    void servicesFound(const std::string& uid);
    void serviceReady(const std::string& uid);
    void watch(const std::string& uid, QLowEnergyService* service, std::uint16_t serviceId);

    QElapsedTimer m_clock;
    std::unique_ptr<QBluetoothDeviceDiscoveryAgent> m_agent;
    std::map<std::string, QBluetoothDeviceInfo> m_devices;
    std::map<std::string, std::unique_ptr<Link>> m_links;
};

void QtTransport::startScan(int seconds) {
    if (!m_agent) {
        // Made on the first scan, so a machine without Bluetooth hears of it only when asked.
        m_agent = std::make_unique<QBluetoothDeviceDiscoveryAgent>();
        const auto seen = [this](const QBluetoothDeviceInfo& info) {
            // Tests the low energy bit alone, so a dual-mode device passes and a classic-only one
            // is ignored.
            if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
                return;
            const std::string uid = info.address().toString().toUpper().toStdString();
            // Keeps the newest info under the uid, since connect() needs the Qt object and not
            // just the address. Entries stay after the scan ends, which is what lets a dropped
            // device be linked again without a new scan.
            m_devices[uid] = info;
            Advert advert{uid, info.name().toStdString(), info.rssi(), {}};
            for (const QBluetoothUuid& u : info.serviceUuids())
                if (const std::uint16_t s = shortUuid(u)) advert.services.push_back(s);
            if (listener()) listener()->deviceSeen(advert);
        };
        QObject::connect(m_agent.get(), &QBluetoothDeviceDiscoveryAgent::deviceDiscovered,
                         m_agent.get(), seen);
        // Updates run through the same handler, so the listener can hear of one uid many times,
        // with a fresh signal strength or a service list that has changed.
        QObject::connect(
            m_agent.get(), &QBluetoothDeviceDiscoveryAgent::deviceUpdated, m_agent.get(),
            [seen](const QBluetoothDeviceInfo& info, QBluetoothDeviceInfo::Fields) { seen(info); });
        const auto ended = [this] {
            if (listener()) listener()->scanEnded({});
        };
        // A scan that runs out and one that is stopped both end with an empty problem text; only
        // an error brings a message.
        QObject::connect(m_agent.get(), &QBluetoothDeviceDiscoveryAgent::finished, m_agent.get(),
                         ended);
        QObject::connect(m_agent.get(), &QBluetoothDeviceDiscoveryAgent::canceled, m_agent.get(),
                         ended);
        QObject::connect(m_agent.get(), &QBluetoothDeviceDiscoveryAgent::errorOccurred,
                         m_agent.get(), [this](QBluetoothDeviceDiscoveryAgent::Error e) {
                             if (listener())
                                 listener()->scanEnded(scanProblem(e, m_agent->errorString()));
                         });
    }
    if (m_agent->isActive()) m_agent->stop();
    // Qt takes milliseconds: 10 seconds become 10000.
    m_agent->setLowEnergyDiscoveryTimeout(seconds * 1000);
    m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtTransport::connect(const std::string& uid) {
    const auto device = m_devices.find(uid);
    // A uid no scan has found, or one already linked or connecting, is ignored without any report
    // to the listener.
    if (device == m_devices.end() || m_links.count(uid)) return;
    auto link = std::make_unique<Link>();
    QLowEnergyController* c = QLowEnergyController::createCentral(device->second);
    link->controller = c;
    // Stored before connectToDevice(), because the handlers below find the link through the map
    // and would ignore a signal for a uid that is not in it.
    m_links[uid] = std::move(link);
    // The controller is the context object of these connections, so they end with it. Discovery
    // starts as soon as the connection stands, and its end leads to servicesFound().
    QObject::connect(c, &QLowEnergyController::connected, c,
                     &QLowEnergyController::discoverServices);
    QObject::connect(c, &QLowEnergyController::discoveryFinished, c,
                     [this, uid] { servicesFound(uid); });
    QObject::connect(c, &QLowEnergyController::disconnected, c,
                     [this, uid] { lost(uid, "the link dropped"); });
    QObject::connect(c, &QLowEnergyController::errorOccurred, c,
                     [this, uid, c] { lost(uid, c->errorString().toStdString()); });
    c->connectToDevice();
}

void QtTransport::servicesFound(const std::string& uid) {
    Link* link = find(uid);
    if (!link) return;
    for (const QBluetoothUuid& u : link->controller->services()) {
        const std::uint16_t id = shortUuid(u);
        // Skips services outside the list, and a second instance of one already taken, since the
        // map holds a single service per id.
        if (std::find(std::begin(kServices), std::end(kServices), id) == std::end(kServices) ||
            link->services.count(id))
            continue;
        // The controller becomes the parent, so deleting it deletes the service as well.
        QLowEnergyService* s = link->controller->createServiceObject(u, link->controller);
        if (!s) continue;
        link->services[id] = s;
        // Counted and watched before any details are requested, so that the result of each request
        // finds its handler in place.
        ++link->pending;
        watch(uid, s, id);
    }
    // Ask only once every service is known: a quick answer must not end the wait early.
    for (const auto& [id, s] : link->services) s->discoverDetails();
    // A device with none of the known services still comes up, with an empty characteristic list;
    // no state change would ever report it otherwise.
    if (link->pending == 0) serviceReady(uid);
}

// Connects the signals of one service. The handlers capture the uid and the service id rather than
// the Link, so a signal that arrives after a drop finds nothing and does no harm.
void QtTransport::watch(const std::string& uid, QLowEnergyService* s, std::uint16_t serviceId) {
    QObject::connect(s, &QLowEnergyService::stateChanged, s,
                     [this, uid](QLowEnergyService::ServiceState state) {
                         if (state == QLowEnergyService::RemoteServiceDiscovered) serviceReady(uid);
                     });
    QObject::connect(
        s, &QLowEnergyService::characteristicChanged, s,
        [this, uid, serviceId](const QLowEnergyCharacteristic& ch, const QByteArray& value) {
            Link* link = find(uid);
            const GattRef ref{serviceId, shortUuid(ch.uuid())};
            // Values are passed on only once the link is up and only for characteristics that
            // subscribe() accepted.
            if (!link || !link->up || !link->subscribed.count(ref)) return;
            // BlueZ reports every read of a notifiable characteristic as a change too.
            if (const auto echo = link->justRead.find(ref); echo != link->justRead.end()) {
                // The mark is used up by the first change after the read, whether or not it
                // matches. An equal value is taken for the echo and swallowed; a different one is
                // real news and goes on to the listener.
                const bool same = echo->second == value;
                link->justRead.erase(echo);
                if (same) return;
            }
            const Bytes bytes = bytesOf(value);
            if (listener()) listener()->valueChanged(uid, ref, bytes, now());
        });
    QObject::connect(
        s, &QLowEnergyService::characteristicRead, s,
        [this, uid, serviceId](const QLowEnergyCharacteristic& ch, const QByteArray& value) {
            Link* link = find(uid);
            const GattRef ref{serviceId, shortUuid(ch.uuid())};
            if (!link) return;
            // Remembered only for subscribed characteristics, because changes of the others are
            // filtered out anyway. It has to be set before the listener is called, as the listener
            // may start further operations.
            if (link->subscribed.count(ref)) link->justRead[ref] = value;
            const Bytes bytes = bytesOf(value);
            if (listener()) listener()->valueRead(uid, ref, bytes);
        });
    QObject::connect(s, &QLowEnergyService::errorOccurred, s,
                     [this, uid, serviceId, s](QLowEnergyService::ServiceError e) {
                         Link* link = find(uid);
                         if (!link) return;
                         // An unknown error before the details are in means that their discovery
                         // failed. The service still has to be counted, or `pending` would never
                         // reach 0 and the link would never come up.
                         if (e == QLowEnergyService::UnknownError &&
                             s->state() != QLowEnergyService::RemoteServiceDiscovered) {
                             serviceReady(uid);  // its details stay unknown
                             return;
                         }
                         const bool wrote = e == QLowEnergyService::CharacteristicWriteError;
                         const auto& last = wrote ? link->lastWrite : link->lastRead;
                         const auto it = last.find(serviceId);
                         if (it == last.end() || !listener()) return;
                         listener()->operationFailed(uid, it->second,
                                                     wrote ? "the device refused the write"
                                                           : "the device refused the read");
                     });
}

// Called once for each service whose details are settled, or directly when there are none. With
// three services `pending` goes 3, 2, 1, 0, and the last call brings the link up; the check of
// `up` keeps linkUp() from being sent twice.
void QtTransport::serviceReady(const std::string& uid) {
    Link* link = find(uid);
    if (!link || link->up) return;
    if (link->pending > 0) --link->pending;
    if (link->pending > 0) return;
    link->up = true;
    std::vector<GattRef> characteristics;
    // A service whose discovery failed adds no characteristics here, so the listener sees the
    // device without them.
    for (const auto& [id, s] : link->services) {
        for (const QLowEnergyCharacteristic& ch : s->characteristics())
            characteristics.push_back({id, shortUuid(ch.uuid())});
    }
    if (listener()) listener()->linkUp(uid, characteristics);
}

// One failure can raise both an error and a disconnect. The first to arrive removes the link and
// the second finds none, so the listener hears of a single linkDown(). The reason is passed on
// only for a link that never came up.
void QtTransport::lost(const std::string& uid, const std::string& reason) {
    Link* link = find(uid);
    if (!link) return;
    const bool wasUp = link->up;
    drop(uid);
    if (listener()) listener()->linkDown(uid, wasUp, wasUp ? std::string() : reason);
}

void QtTransport::drop(const std::string& uid) {
    const auto it = m_links.find(uid);
    if (it == m_links.end()) return;
    // Taken out before the erase, which destroys the Link that holds the pointer.
    QLowEnergyController* c = it->second->controller;
    // No signal of this link reaches the host any more, also not one already queued.
    for (const auto& [id, s] : it->second->services)
        QObject::disconnect(s, nullptr, nullptr, nullptr);
    QObject::disconnect(c, nullptr, nullptr, nullptr);
    m_links.erase(it);
    // The record is gone and the signals are cut, so this disconnect cannot come back through
    // lost(). Deletion is deferred because drop() may be running inside a signal of this very
    // controller.
    c->disconnectFromDevice();
    c->deleteLater();
}

// Resolves a reference for subscribe(), read() and write(). When any part is unknown the
// characteristic is invalid, so callers test only that before using the pointers.
QtTransport::Target QtTransport::target(const std::string& uid, GattRef ref) {
    Link* link = find(uid);
    if (!link) return {};
    const auto s = link->services.find(ref.service);
    if (s == link->services.end()) return {};
    return {link, s->second, s->second->characteristic(QBluetoothUuid(ref.characteristic))};
}

void QtTransport::subscribe(const std::string& uid, GattRef ref) {
    const Target t = target(uid, ref);
    if (!t.characteristic.isValid()) return;
    // Subscribing means writing this descriptor on the device; a characteristic without one, or
    // one that can neither notify nor indicate, is left alone. When both are offered, notification
    // is chosen.
    const QLowEnergyDescriptor cccd = t.characteristic.clientCharacteristicConfiguration();
    const auto properties = t.characteristic.properties();
    const bool notifies = properties & QLowEnergyCharacteristic::Notify;
    if (!cccd.isValid() || (!notifies && !(properties & QLowEnergyCharacteristic::Indicate)))
        return;
    // Entered before the descriptor is written, so the first value is not filtered out by the
    // change handler.
    t.link->subscribed.insert(ref);
    t.service->writeDescriptor(cccd, notifies ? QLowEnergyCharacteristic::CCCDEnableNotification
                                              : QLowEnergyCharacteristic::CCCDEnableIndication);
}

void QtTransport::read(const std::string& uid, GattRef ref) {
    const Target t = target(uid, ref);
    if (!t.characteristic.isValid()) return;
    // Noted before the request, so that an error can be matched to it; the value itself arrives
    // later through valueRead().
    t.link->lastRead[ref.service] = ref;
    t.service->readCharacteristic(t.characteristic);
}

void QtTransport::write(const std::string& uid, GattRef ref, const Bytes& value) {
    const Target t = target(uid, ref);
    if (!t.characteristic.isValid()) return;
    t.link->lastWrite[ref.service] = ref;
    // Qt's default mode is a write with response, which is why a refusal by the device can come
    // back as a write error and reach operationFailed().
    t.service->writeCharacteristic(t.characteristic,
                                   QByteArray(reinterpret_cast<const char*>(value.data()),
                                              static_cast<qsizetype>(value.size())));
}

}  // namespace

// The only way in from outside, as the class itself is local to this source; the caller owns the
// result and sets its listener.
std::unique_ptr<Transport> makeQtTransport() {
    return std::make_unique<QtTransport>();
}

}  // namespace sw::ble
