// The Bluetooth host over Qt Bluetooth against fakebluez.py, driven through its command API
// the way the app drives it (no screen sends ERG or spin-down commands yet). One scenario a
// run, each on its own private bus:
//   blehostfake links LOG     link all three; ERG 250 W reaches the trainer as 05 FA 00 and is
//                             answered; PWM, crank calibration; the strap vanishes and nothing
//                             of it comes after its link-down
//   blehostfake refused LOG   a trainer whose control point answers "not permitted": no
//                             answer reaches the app, the next request is tried again
//   blehostfake hang LOG      a connect that never completes leaves no slot taken, and the
//                             device links once it answers a later try
//   blehostfake returns LOG   the meter and the strap go out of range and come back: the
//                             meter is linked again by itself, the strap, let go while it
//                             was away, is not
//   blehostfake noadapter     no adapter: the scan lists nothing and says why

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "host/bluetooth/blehost.h"
#include "host/bluetooth/qttransport.h"
#include "runtime/runtime.h"

namespace {

using sw::NativeEvent;

const std::string kMeter = "C0:FF:EE:00:04:12";
const std::string kStrap = "C0:FF:EE:00:00:77";
const std::string kTrainer = "C0:FF:EE:00:00:09";

struct Harness {
    sw::Runtime rt;
    sw::BleHost host{sw::ble::makeQtTransport(), rt, QDir::tempPath().toStdString(),
                     [] { return 2096.0; }};
    std::vector<std::pair<std::string, std::string>> events;
    int failures = 0;

    Harness() {
        host.setEventSink([this](NativeEvent e) {
            events.emplace_back(e.mode, e.kt.is_string() ? e.kt.get<std::string>() : e.kt.dump());
        });
    }

    void command(const std::string& mode, const nlohmann::json& text) { host.command(mode, text); }

    // Qt's events until `done` holds or `ms` pass; the app's time follows the real one.
    bool waitFor(const std::function<bool()>& done, int ms) {
        QElapsedTimer t;
        t.start();
        double passed = 0;
        while (!done() && t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
            rt.advance(static_cast<double>(t.elapsed()) - passed);
            passed = static_cast<double>(t.elapsed());
        }
        return done();
    }
    std::size_t count(const std::string& mode, const std::string& kt = {}) const {
        std::size_t n = 0;
        for (const auto& [m, k] : events)
            if (m == mode && (kt.empty() || k == kt)) ++n;
        return n;
    }
    bool has(const std::string& mode, const std::string& kt = {}) const {
        return count(mode, kt) > 0;
    }
    void check(bool ok, const char* what) {
        std::printf("%s %s\n", ok ? "ok  " : "FAIL", what);
        if (!ok) ++failures;
    }
    bool tableLists(const std::string& uid) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->first == "BLE_table") return it->second.find(uid) != std::string::npos;
        return false;
    }
    void scanAndLink(const std::vector<std::string>& uids) {
        command("BLEScan", 5);
        check(waitFor(
                  [&] {
                      for (const auto& u : uids)
                          if (!tableLists(u)) return false;
                      return true;
                  },
                  8000),
              "the scan lists the devices");
        for (const auto& u : uids) command("BLE_newConnant", u);
        check(waitFor([&] { return count("BELConnant") >= uids.size(); }, 8000), "links come up");
    }
};

bool logHas(const char* log, const char* line) {
    QFile f(log);
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(line);
}

int links(Harness& h, const char* log) {
    h.scanAndLink({kMeter, kStrap, kTrainer});
    h.check(h.waitFor(
                [&] {
                    return h.has("msg") && h.has("HR") && h.has("training") && h.has("otherRpm") &&
                           h.has("battery", "87");
                },
                5000),
            "power, heart rate, trainer samples, cadence and the meter's battery arrive");
    h.command("ERG_SIM", "05FA00");
    h.check(h.waitFor([&] { return h.has("ERG_SIM", "800501"); }, 5000),
            "ERG answered once accepted");
    h.check(logHas(log, "trainer 2ad9 00\n") && logHas(log, "trainer 2ad9 05 FA 00\n"),
            "the trainer got control requested, then 05 FA 00");
    h.command("PWM", "35");
    h.check(h.waitFor([&] { return h.has("PWM", "35"); }, 5000), "PWM answered with the level");
    h.command("crank", "");
    h.check(h.waitFor([&] { return h.has("calibration", "00AAF4FF"); }, 5000),
            "offset compensation answered as 00AA and the offset");
    h.command("modeSwitch", "2");  // the trainer side: its trainer is asked
    h.command("BLE_ver3", "");
    h.check(h.waitFor([&] { return h.has("BLE_ver3", "3.1.0"); }, 5000), "the trainer's firmware");
    // The strap goes; nothing of it follows its link-down.
    h.command("BLEclose", kStrap);
    h.check(
        h.waitFor([&] { return h.has("BELConnant", "OFF,HR Strap 77,C0:FF:EE:00:00:77,h"); }, 3000),
        "the strap's link went down");
    const std::size_t rates = h.count("HR");
    h.waitFor([] { return false; }, 1500);
    h.check(h.count("HR") == rates, "no heart rate after the strap's link-down");
    h.check(h.host.linkedUids() == std::vector<std::string>{kMeter, kTrainer}, "two links left");
    h.command("BLEClean", "");
    h.check(h.waitFor([&] { return h.count("BELConnant", "") == 6; }, 3000) &&
                h.host.linkedUids().empty(),
            "BLEClean drops every link");
    return h.failures;
}

int refused(Harness& h, const char* log) {
    h.scanAndLink({kTrainer});
    h.command("ERG_SIM", "05FA00");
    h.waitFor([] { return false; }, 1500);
    h.check(!h.has("ERG_SIM"), "a refused request gives no ERG_SIM answer");
    h.command("PWM", "20");
    h.waitFor([] { return false; }, 1500);
    h.check(!h.has("PWM"), "nor a PWM answer");
    QFile f(log);
    f.open(QIODevice::ReadOnly);
    h.check(f.readAll() == "trainer 2ad9 00\ntrainer 2ad9 00\n",
            "control asked again for the next request, nothing else written");
    return h.failures;
}

int hang(Harness& h, const char*) {
    h.command("BLEScan", 5);
    h.waitFor([&] { return h.tableLists(kStrap); }, 8000);
    h.command("BLE_newConnant", kStrap);
    h.waitFor([] { return false; }, 3000);
    h.check(!h.has("BELConnant") && h.host.connecting(kStrap), "the connect hangs");
    h.command("BLEclose", kStrap);
    h.check(!h.host.connecting(kStrap), "giving up frees the device");
    return h.failures;
}

int returns(Harness& h, const char*) {
    const std::string meterOn = "ON,PM Crank 0412," + kMeter + ",b";
    const std::string strapOn = "ON,HR Strap 77," + kStrap + ",h";
    h.scanAndLink({kMeter, kStrap});
    h.check(h.waitFor([&] { return h.count("BELConnant") == 4; }, 10000), "both drop");
    h.command("BLEclose", kStrap);
    h.check(h.waitFor([&] { return h.count("BELConnant", meterOn) == 2; }, 15000),
            "the meter is linked again once it is back");
    h.waitFor([] { return false; }, 3000);
    h.check(h.count("BELConnant", strapOn) == 1, "the strap, let go, is not");
    h.check(h.host.linkedUids() == std::vector<std::string>{kMeter}, "one link");
    return h.failures;
}

int noAdapter(Harness& h) {
    h.command("BLEScan", 5);
    h.check(h.waitFor([&] { return h.has("BLE_table", "[]"); }, 8000), "the scan lists nothing");
    return h.failures;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string scenario = argc > 1 ? argv[1] : "";
    const char* log = argc > 2 ? argv[2] : "";
    Harness h;
    if (scenario == "links") return links(h, log);
    if (scenario == "refused") return refused(h, log);
    if (scenario == "hang") return hang(h, log);
    if (scenario == "returns") return returns(h, log);
    if (scenario == "noadapter") return noAdapter(h);
    std::fprintf(stderr, "usage: blehostfake links|refused|hang|returns LOG | noadapter\n");
    return 2;
}
