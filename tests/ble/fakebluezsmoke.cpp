// Proves that Qt Bluetooth's BlueZ D-Bus backend works against fakebluez.py: scans (LE),
// connects the power meter, the strap and the trainer, discovers their services, subscribes,
// waits for a power measurement, a heart rate and an indoor bike data notification, asks the
// trainer for control and sets 250 W, and checks that the fake logged that write.
//
//   fakebluezsmoke LOGFILE   (run through run-private-bus.sh --log LOGFILE)

#include <QBluetoothDeviceDiscoveryAgent>
#include <QCoreApplication>
#include <QFile>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Widens a 16-bit number to the full 128-bit form on the Bluetooth base UUID, so it compares equal
// to what Qt reports for services and characteristics.
QBluetoothUuid uuid16(quint16 u) {
    return QBluetoothUuid(u);
}

struct Wanted {
    quint16 service;
    quint16 measurement;
    const char* what;
};
// The row count is also the target for m_links, m_seen and m_got, so a row added here must have a
// device in the fake or the run fails.
const Wanted wanted[] = {
    {0x1818, 0x2A63, "power measurement"},
    {0x180D, 0x2A37, "heart rate"},
    {0x1826, 0x2AD2, "indoor bike data"},
};

class Smoke : public QObject {
public:
    explicit Smoke(QString log) : m_log(std::move(log)) {}

    void start() {
        m_agent.setLowEnergyDiscoveryTimeout(4000);
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &Smoke::found);
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this] { fail("scan: " + m_agent.errorString()); });
        // Stopping the agent early emits canceled, not finished, so this normally runs only when
        // the scan time ran out. The count keeps a late finish from failing a run that already has
        // its three links.
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, [this] {
            if (m_links.size() < std::size(wanted)) fail("scan ended before all three appeared");
        });
        m_agent.start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
        // Covers the whole run from the start of the scan: a link that stalls or an answer that
        // never comes raises no error of its own and ends here.
        QTimer::singleShot(40000, this, [this] { fail("timed out"); });
    }

private:
    // Picks devices by the service they advertise, not by name or address. m_seen keeps the first
    // device for each service, so a repeated report opens no second link.
    void found(const QBluetoothDeviceInfo& info) {
        for (const Wanted& w : wanted) {
            if (!info.serviceUuids().contains(uuid16(w.service)) || m_seen.contains(w.service))
                continue;
            std::printf("found %s %s rssi %d\n", qPrintable(info.name()),
                        qPrintable(info.address().toString()), info.rssi());
            m_seen.insert(w.service);
            link(info, w);
        }
        if (m_seen.size() == std::size(wanted)) m_agent.stop();
    }

    // Each step starts from the signal of the one before: connected, services discovered, details
    // discovered, subscribed. The handlers are attached before connectToDevice so that no signal
    // is missed, and they hold their own copy of `w`.
    void link(const QBluetoothDeviceInfo& info, const Wanted& w) {
        auto* c = QLowEnergyController::createCentral(info, this);
        m_links.push_back(c);
        connect(c, &QLowEnergyController::errorOccurred, this,
                [this, c] { fail("controller: " + c->errorString()); });
        connect(c, &QLowEnergyController::connected, c, &QLowEnergyController::discoverServices);
        connect(c, &QLowEnergyController::discoveryFinished, this, [this, c, w] {
            QLowEnergyService* s = c->createServiceObject(uuid16(w.service), this);
            if (!s) return fail(QString("no service %1").arg(w.service, 4, 16));
            connect(s, &QLowEnergyService::stateChanged, this, [this, s, w](auto state) {
                // Characteristics and descriptors can be looked up only once the details are in;
                // before that they come back invalid.
                if (state == QLowEnergyService::RemoteServiceDiscovered) subscribe(s, w);
            });
            connect(s, &QLowEnergyService::characteristicChanged, this,
                    [this, w](const QLowEnergyCharacteristic& ch, const QByteArray& v) {
                        changed(w, ch, v);
                    });
            s->discoverDetails();
        });
        c->connectToDevice();
    }

    // `mode` is the two-byte, low byte first value of the client configuration descriptor: 01 00
    // turns on notifications, 02 00 indications.
    static void enable(QLowEnergyService* s, quint16 characteristic, const QByteArray& mode) {
        const QLowEnergyCharacteristic ch = s->characteristic(uuid16(characteristic));
        s->writeDescriptor(
            ch.descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration), mode);
    }

    // The trainer needs a second subscription, to its control point. Its handler is attached
    // before that descriptor is written, because the confirmation is what triggers the request for
    // control.
    void subscribe(QLowEnergyService* s, const Wanted& w) {
        enable(s, w.measurement, QByteArray::fromHex("0100"));
        if (w.service != 0x1826) return;
        m_trainer = s;
        connect(
            s, &QLowEnergyService::descriptorWritten, this,
            [this, s](const QLowEnergyDescriptor& d, const QByteArray& v) {
                const QLowEnergyCharacteristic cp = s->characteristic(uuid16(0x2AD9));
                // The confirmation of the measurement's own descriptor arrives here too and must
                // not trigger the request. Asking before indications are on could lose the answer.
                if (d == cp.clientCharacteristicConfiguration() && v == QByteArray::fromHex("0200"))
                    s->writeCharacteristic(cp, QByteArray::fromHex("00"));
            });
        enable(s, 0x2AD9, QByteArray::fromHex("0200"));
    }

    void changed(const Wanted& w, const QLowEnergyCharacteristic& ch, const QByteArray& v) {
        if (ch.uuid() == uuid16(w.measurement) && !m_got.contains(w.measurement)) {
            std::printf("got %s: %s\n", w.what, v.toHex(' ').constData());
            m_got.insert(w.measurement);
        }
        if (ch.uuid() == uuid16(0x2AD9)) {
            std::printf("control point answered %s\n", v.toHex(' ').constData());
            // An answer is 80, the request's code, then the result, 01 for success. So 80 00 01
            // grants control, and 05 FA 00 then sets the target power: 0x00FA, low byte first, is
            // 250 W.
            if (v == QByteArray::fromHex("800001"))
                m_trainer->writeCharacteristic(ch, QByteArray::fromHex("05FA00"));
            if (v == QByteArray::fromHex("800501")) m_powerSet = true;
        }
        // Tested after every notification, since the three measurements and the power answer can
        // arrive in any order.
        if (m_got.size() == std::size(wanted) && m_powerSet) finish();
    }

    void finish() {
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly)) return fail("cannot read " + m_log);
        const QByteArray log = f.readAll();
        if (!log.contains("trainer 2ad9 05 FA 00\n")) return fail("not logged: " + log);
        std::printf("the fake logged:\n%s", log.constData());
        for (QLowEnergyController* c : m_links) c->disconnectFromDevice();
        QCoreApplication::exit(0);
    }

    void fail(const QString& why) {
        std::fprintf(stderr, "fakebluezsmoke: %s\n", qPrintable(why));
        QCoreApplication::exit(1);
    }

    QString m_log;
    QBluetoothDeviceDiscoveryAgent m_agent;
    std::vector<QLowEnergyController*> m_links;
    QSet<quint16> m_seen;
    QSet<quint16> m_got;
    // Set in subscribe before the control point is enabled, so it is valid by the time changed
    // writes through it.
    QLowEnergyService* m_trainer = nullptr;
    bool m_powerSet = false;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress stays readable if a run is cut off
    if (argc != 2) {
        std::fprintf(stderr, "usage: fakebluezsmoke LOGFILE\n");
        return 2;
    }
    Smoke smoke(QString::fromLocal8Bit(argv[1]));
    // Started from inside the event loop, because QCoreApplication::exit does nothing before exec
    // runs and an early failure would be lost.
    QTimer::singleShot(0, &smoke, &Smoke::start);
    return app.exec();
}
