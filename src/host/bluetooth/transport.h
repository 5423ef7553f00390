// The Bluetooth LE link layer the Bluetooth host drives: scan, connect, discover, subscribe,
// read, write, disconnect. It speaks in addresses, 16-bit standard UUIDs and bytes, so the
// host's mapping to the native bridge never sees a Qt Bluetooth type and can be tested over a
// scripted transport.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "host/ble/decoded.h"

namespace sw::ble {

// One characteristic, by the 16-bit UUIDs of its service and its own.
struct GattRef {
    std::uint16_t service = 0;
    std::uint16_t characteristic = 0;
    auto operator<=>(const GattRef&) const = default;
};

// A device seen advertising.
struct Advert {
    std::string uid;  // its address, upper case
    std::string name;
    int rssi = 0;                         // dBm
    std::vector<std::uint16_t> services;  // advertised 16-bit service UUIDs
};

// What a transport reports. Every call comes on the app's thread, one at a time.
class TransportListener {
public:
    virtual ~TransportListener() = default;
    virtual void deviceSeen(const Advert& advert) = 0;
    // The scan ended; `problem` is empty for a scan that ran its length or was stopped.
    virtual void scanEnded(const std::string& problem) = 0;
    // Connected and its services discovered: the characteristics it offers.
    virtual void linkUp(const std::string& uid, const std::vector<GattRef>& characteristics) = 0;
    // The link dropped, or a connect that never came up gave up (`wasUp` false).
    virtual void linkDown(const std::string& uid, bool wasUp, const std::string& reason) = 0;
    // A notification or indication of a subscribed characteristic.
    virtual void valueChanged(const std::string& uid, GattRef ref, ByteView value, double now) = 0;
    virtual void valueRead(const std::string& uid, GattRef ref, ByteView value) = 0;
    // A read or write the device refused or never answered.
    virtual void operationFailed(const std::string& uid, GattRef ref, const std::string& why) = 0;
};

class Transport {
public:
    virtual ~Transport() = default;
    void setListener(TransportListener* listener) { m_listener = listener; }

    virtual void startScan(int seconds) = 0;
    virtual void stopScan() = 0;
    // Quietly ignored for an address no scan has seen.
    virtual void connect(const std::string& uid) = 0;
    virtual void disconnect(const std::string& uid) = 0;
    // Notifications, or indications where the characteristic has only those.
    virtual void subscribe(const std::string& uid, GattRef ref) = 0;
    virtual void read(const std::string& uid, GattRef ref) = 0;
    virtual void write(const std::string& uid, GattRef ref, const Bytes& value) = 0;
    // Seconds on a steady clock, for counters that need the time between samples.
    virtual double now() const = 0;

protected:
    TransportListener* listener() const { return m_listener; }

private:
    TransportListener* m_listener = nullptr;
};

}  // namespace sw::ble
