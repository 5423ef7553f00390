// A Transport that records what the host asks of it and lets a test play the device side.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/ble/decoded.h"
#include "host/bluetooth/transport.h"

namespace sw::ble::test {

struct Call {
    std::string what;  // "scan", "stop", "connect", "disconnect", "subscribe", "read", "write"
    std::string uid;
    GattRef ref;
    Bytes value;
    bool operator==(const Call&) const = default;
};

class ScriptedTransport : public Transport {
public:
    void startScan(int) override { calls.push_back({"scan", {}, {}, {}}); }
    void stopScan() override { calls.push_back({"stop", {}, {}, {}}); }
    void connect(const std::string& uid) override { calls.push_back({"connect", uid, {}, {}}); }
    void disconnect(const std::string& uid) override {
        calls.push_back({"disconnect", uid, {}, {}});
        if (listener()) listener()->linkDown(uid, up(uid), {});
    }
    void subscribe(const std::string& uid, GattRef ref) override {
        calls.push_back({"subscribe", uid, ref, {}});
    }
    void read(const std::string& uid, GattRef ref) override {
        calls.push_back({"read", uid, ref, {}});
        // Some reads come back before the call returns (Qt's stand-in battery service).
        if (const auto it = instantReads.find(ref); it != instantReads.end())
            listener()->valueRead(uid, ref, it->second);
    }
    void write(const std::string& uid, GattRef ref, const Bytes& value) override {
        calls.push_back({"write", uid, ref, value});
    }
    double now() const override { return clock; }

    // The device side.
    TransportListener& device() { return *listener(); }
    bool up(const std::string& uid) const {
        for (const auto& u : linked)
            if (u == uid) return true;
        return false;
    }
    void linkUp(const std::string& uid, const std::vector<GattRef>& chars) {
        linked.push_back(uid);
        listener()->linkUp(uid, chars);
    }
    std::vector<Bytes> writes() const {
        std::vector<Bytes> out;
        for (const Call& c : calls)
            if (c.what == "write") out.push_back(c.value);
        return out;
    }

    std::vector<Call> calls;
    std::vector<std::string> linked;
    double clock = 0;
    std::map<GattRef, Bytes> instantReads;
};

}  // namespace sw::ble::test
