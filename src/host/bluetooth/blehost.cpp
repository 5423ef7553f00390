/*
 * Carries the app's commands to Bluetooth devices and their values back as events. Commands arrive
 * through a handler table, and the transport answers through listener calls. A device goes from
 * m_seen through m_connecting to m_links, and while it stays in m_wanted a dropped link is tried
 * again. Measurements pass through the link's feed; control point answers and machine status go to
 * the code that tracks requests. Trainer requests wait in the link's control queue, whose steps
 * applyQueueStep turns into replies, log lines and the next write.
 */
#include "host/bluetooth/blehost.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "core/hostcommands.h"
#include "core/hostevents.h"
#include "core/numbers.h"
#include "host/ble/cyclingpower.h"
#include "host/ble/deviceinfo.h"
#include "host/ble/ftmsstatus.h"
#include "host/bluetooth/devicetype.h"

namespace sw {

namespace {

using ble::GattRef;
using nlohmann::json;
namespace uuid = ble::uuid;

constexpr GattRef kPowerMeasurement{uuid::cyclingPower, uuid::powerMeasurement};
constexpr GattRef kPowerControl{uuid::cyclingPower, uuid::powerControlPoint};
constexpr GattRef kHeartRate{uuid::heartRate, uuid::heartRateMeasurement};
constexpr GattRef kBikeData{uuid::fitnessMachine, uuid::indoorBikeData};
constexpr GattRef kMachineFeature{uuid::fitnessMachine, uuid::machineFeature};
constexpr GattRef kMachineControl{uuid::fitnessMachine, uuid::machineControlPoint};
constexpr GattRef kMachineStatus{uuid::fitnessMachine, uuid::machineStatus};
constexpr GattRef kBattery{uuid::battery, uuid::batteryLevel};

// What is subscribed to on a link, and for which type codes ("" for every device).
struct Subscription {
    GattRef ref;
    // Must not be null: linkUp looks at its first character to tell "" from a type code.
    const char* onlyType;
};
constexpr Subscription kSubscriptions[] = {
    {kPowerMeasurement, ""},
    {kPowerControl, ble::kPowerMeterType},
    {kHeartRate, ""},
    {kBikeData, ble::kTrainerType},
    {kMachineControl, ble::kTrainerType},
    {kMachineStatus, ble::kTrainerType},
    {kBattery, ble::kPowerMeterType},
};

// The Device Information characteristic each version request reads.
struct VersionRead {
    const char* mode;
    std::uint16_t characteristic;
};
constexpr VersionRead kVersionReads[] = {
    {"BLE_ver2", uuid::manufacturerName},
    {"BLE_ver3", uuid::firmwareRevision},
    {"BLE_ver4", uuid::hardwareRevision},
};

// The type code of the device the side in use (`modeSwitch`) rides with; none on side 0.
const char* sideType(int side) {
    return side == 1 ? ble::kPowerMeterType : side == 2 ? ble::kTrainerType : nullptr;
}

// Leads the calibration answers that this host makes up itself when the meter gives none.
constexpr std::uint8_t kCpsResponse = 0x20;

// The longest wait between two tries to link a device again.
constexpr double kLongestWaitSeconds = 10;

std::string upperHex(const ble::Bytes& bytes) {
    return hexBytes(bytes, true);
}

// "0x2A63", for naming a characteristic in a log line.
std::string characteristicName(GattRef ref) {
    return "0x" + upperHex({static_cast<std::uint8_t>(ref.characteristic >> 8),
                            static_cast<std::uint8_t>(ref.characteristic & 0xFF)});
}

ble::Bytes bytesOf(ble::ByteView value) {
    return {value.begin(), value.end()};
}

}  // namespace

BleHost::BleHost(std::unique_ptr<ble::Transport> transport, Runtime& runtime,
                 std::filesystem::path dataDir, std::function<double()> circumferenceMm)
    : DeviceHost(runtime, std::move(dataDir)),
      m_transport(std::move(transport)),
      m_circumference(std::move(circumferenceMm)) {
    // Done in the body, where every member is built, so a callback finds a complete host.
    m_transport->setListener(this);
}

BleHost::~BleHost() {
    // Both sources are detached before the members are destroyed, so neither calls into a host
    // that is half gone.
    m_transport->setListener(nullptr);
    if (m_position) m_position->setListener(nullptr);
}

void BleHost::setPositionSource(std::unique_ptr<gps::Source> source) {
    // The old source is detached before the assignment destroys it. The new one is not started
    // here; gpsStart does that.
    if (m_position) m_position->setListener(nullptr);
    m_position = std::move(source);
    if (m_position) m_position->setListener(this);
}

const DeviceHost::HandlerTable<BleHost>& BleHost::handlers() {
    // Built on the first call and shared by all hosts. The four version modes have one handler,
    // which tells them apart by command.mode.
    static const HandlerTable<BleHost> table{
        {"app_ver", &BleHost::appVer},
        {"BLEScan", &BleHost::scan},
        {"BLEStop", &BleHost::stopScan},
        {"BLE_newConnant", &BleHost::connect},
        {"BLEclose", &BleHost::close},
        {"BLEClean", &BleHost::clean},
        {"BLEList", &BleHost::list},
        {"BLE_ver1", &BleHost::version},
        {"BLE_ver2", &BleHost::version},
        {"BLE_ver3", &BleHost::version},
        {"BLE_ver4", &BleHost::version},
        {"PWM", &BleHost::resistance},
        {"ERG_SIM", &BleHost::ergSim},
        {"spindown", &BleHost::spindown},
        {"crank", &BleHost::crank},
        {"DFU", &BleHost::dfu},
        {"mail", &BleHost::mail},
        {"allback", &BleHost::allback},
        {"modeSwitch", &BleHost::modeSwitchTo},
        {"GPS_start", &BleHost::gpsStart},
        {"GPS_end", &BleHost::gpsStop},
        {"GPS_close", &BleHost::gpsStop},
    };
    return table;
}

json BleHost::command(const std::string& mode, const std::optional<json>& text) {
    // The pedal calibration and the language texts ask nothing of a standard device.
    return dispatch(*this, handlers(), {mode, text});
}

void BleHost::logOnce(const std::string& key, const std::string& line, const char* topic) {
    // insert tells whether the key is new, so a repeated key prints nothing. Callers put the uid
    // in the key where a problem belongs to one device, so the same problem on another device
    // still shows.
    if (m_logged.insert(key).second)
        std::cerr << "spokewise: " << topic << ": " << line << std::endl;
}

BleHost::Link* BleHost::linkOfType(const std::string& type, std::string* uid) {
    for (const std::string& u : m_order) {
        // Going by m_order makes the device linked first win when two have the same type. at()
        // relies on m_order and m_links holding the same uids, which linkUp and linkDown keep. The
        // pointer returned is good until linkDown erases the link, and uid is left as it was when
        // nothing matches.
        Link& link = m_links.at(u);
        if (link.type != type) continue;
        if (uid) *uid = u;
        return &link;
    }
    return nullptr;
}

// --- scanning --------------------------------------------------------------------------------

void BleHost::sendTable() {
    std::vector<ScanEntry> table;
    for (const auto& [uid, seen] : m_seen) {
        if (m_links.count(uid)) continue;  // listed as connected by the app itself
        table.push_back({seen.advert.name, static_cast<double>(seen.advert.rssi), uid, seen.type});
    }
    // Strongest first, ties by name, so the list holds still while signals wander a little.
    std::stable_sort(table.begin(), table.end(), [](const ScanEntry& a, const ScanEntry& b) {
        return a.rssi != b.rssi ? a.rssi > b.rssi : a.name < b.name;
    });
    send(ScanList::kMode, ScanList::encode(table));
}

json BleHost::scan(const HostCommand& command) {
    // A request for 0 s still scans for 1 s, and one for 600 s ends after 120 s.
    const double seconds = std::clamp(Scan::decode(command)->seconds, 1.0, 120.0);
    // Set before the call, so a device reported during it already gets the table sent.
    m_scanning = true;
    m_transport->startScan(static_cast<int>(std::round(seconds)));
    return nullptr;
}

json BleHost::stopScan(const HostCommand&) {
    m_scanning = false;
    m_transport->stopScan();
    return nullptr;
}

void BleHost::deviceSeen(const ble::Advert& advert) {
    // A device whose services give no type is not kept, so connect does not find it either.
    const std::string type = ble::deviceType(advert.services);
    if (type.empty()) return;
    // A later advert replaces the earlier one, which keeps the signal strength current. The entry
    // outlasts the scan, because connect and linkUp take the name and type from it.
    m_seen[advert.uid] = {advert, type};
    if (m_scanning) sendTable();
}

void BleHost::scanEnded(const std::string& problem) {
    m_scanning = false;
    if (problem.empty()) return;
    logOnce("scan:" + problem, problem + "; the scan finds nothing");
    // The table goes out although the scan failed, so the app gets an answer with whatever was
    // seen before.
    sendTable();
}

json BleHost::list(const HostCommand&) {
    // Keyed by name, in the order of m_seen; of two devices with the same name the later one
    // stays. The app gets the object as text.
    nlohmann::ordered_json names = nlohmann::ordered_json::object();
    for (const auto& [uid, seen] : m_seen) {
        if (!m_links.count(uid)) names[seen.advert.name] = seen.advert.rssi;
    }
    return names.dump();
}

// --- links -----------------------------------------------------------------------------------

json BleHost::connect(const HostCommand& command) {
    const std::string uid = Connect::decode(command)->name;
    const auto seen = m_seen.find(uid);
    // Nothing happens for a device not seen, one already linked or one being linked, so a repeated
    // command starts no second connect.
    if (seen == m_seen.end() || m_links.count(uid) || m_connecting.count(uid)) return nullptr;
    // Another device of the kind takes the place of one that is being linked again.
    std::vector<std::string> replaced;
    // Collected first, since letGo erases from m_wanted and would break this loop's iterator. A
    // device of the same type that is linked right now stays.
    for (const auto& [u, wanted] : m_wanted)
        if (u != uid && wanted.type == seen->second.type && !m_links.count(u))
            replaced.push_back(u);
    for (const std::string& u : replaced) letGo(u);
    // A fresh record, so an earlier drop leaves neither its longer wait nor its `returning` mark
    // behind.
    m_wanted[uid] = {seen->second.type};
    // Marked before the call, since linkUp turns away a link whose uid is not in m_connecting.
    m_connecting.insert(uid);
    m_transport->connect(uid);
    return nullptr;
}

json BleHost::close(const HostCommand& command) {
    letGo(Disconnect::decode(command)->name);
    return nullptr;
}

json BleHost::clean(const HostCommand&) {
    m_scanning = false;
    m_transport->stopScan();
    // Gathered in a set of its own, because letGo erases from m_wanted as it runs and one uid may
    // be in several of the three groups.
    std::set<std::string> all = m_connecting;
    for (const auto& [uid, wanted] : m_wanted) all.insert(uid);
    all.insert(m_order.begin(), m_order.end());
    for (const std::string& uid : all) letGo(uid);
    return nullptr;
}

void BleHost::letGo(const std::string& uid) {
    // Not wanted before the link goes, so its link down starts no new try.
    m_wanted.erase(uid);
    // The entry in m_links stays until the transport reports linkDown, which is also where the app
    // is told.
    if (m_links.count(uid) || m_connecting.count(uid)) m_transport->disconnect(uid);
}

void BleHost::tryAgainLater(const std::string& uid) {
    // The uid must be in m_wanted, or at() throws; linkDown calls this right after finding it
    // there.
    Wanted& wanted = m_wanted.at(uid);
    // The number comes from one counter for the whole host, so a timer left from an earlier drop
    // no longer matches and tryAgain ignores it.
    const int attempt = wanted.attempt = ++m_attempts;
    const double wait = wanted.waitSeconds;
    // Starting from 1 s, the waits run 1, 2, 4, 8, 10 and then stay at 10.
    wanted.waitSeconds = std::min(wait * 2, kLongestWaitSeconds);
    // uid is captured by value, since the timer fires after this call and its reference are gone.
    m_runtime.timers().after(
        wait * 1000, [this, uid, attempt] { tryAgain(uid, attempt); }, 1, m_token);
}

void BleHost::tryAgain(const std::string& uid, int attempt) {
    const auto wanted = m_wanted.find(uid);
    // During the wait the app may have let the device go, asked for it again or got it linked, or
    // a newer try may have taken over; in each case this one has nothing left to do.
    if (wanted == m_wanted.end() || wanted->second.attempt != attempt || m_links.count(uid) ||
        m_connecting.count(uid))
        return;
    m_connecting.insert(uid);
    m_transport->connect(uid);
}

void BleHost::linkUp(const std::string& uid, const std::vector<GattRef>& characteristics) {
    // A link the app gave up on meanwhile ("BLEclose", "BLEClean") is not kept.
    const auto seen = m_seen.find(uid);
    // The erase is also the test: it returns 0 when nobody waits for this link. The app has heard
    // nothing of the link yet, so no event is needed to take it back.
    if (!m_connecting.erase(uid) || seen == m_seen.end()) {
        m_transport->disconnect(uid);
        return;
    }
    const std::string type = seen->second.type;
    // In the table before anything is asked: a transport may answer a read at once.
    Link& link = m_links
                     .emplace(uid, Link{seen->second.advert.name,
                                        type,
                                        {characteristics.begin(), characteristics.end()},
                                        ble::SensorFeed(type, m_trainerStream),
                                        {},
                                        {},
                                        false})
                     .first->second;
    // Must go along with the entry in m_links, as linkOfType looks up each uid of m_order there.
    m_order.push_back(uid);
    // Back: its next drop waits 1 s again.
    if (const auto wanted = m_wanted.find(uid); wanted != m_wanted.end()) wanted->second = {type};
    // Sent before any subscription or read, so the app knows the device before its first value
    // arrives.
    send(LinkChange::kMode, LinkChange{true, seen->second.advert.name, uid, type}.encode());
    for (const Subscription& s : kSubscriptions) {
        if (link.characteristics.count(s.ref) && (!*s.onlyType || type == s.onlyType))
            m_transport->subscribe(uid, s.ref);
    }
    // A notification may not come until the level changes, so one read gets the first level.
    if (type == ble::kPowerMeterType && link.characteristics.count(kBattery))
        m_transport->read(uid, kBattery);
    // spindown consults these features; until they arrive it takes the trainer as able.
    if (type == ble::kTrainerType && link.characteristics.count(kMachineFeature))
        m_transport->read(uid, kMachineFeature);
}

void BleHost::linkDown(const std::string& uid, bool wasUp, const std::string& reason) {
    m_connecting.erase(uid);
    const auto it = m_links.find(uid);
    if (!reason.empty()) logOnce("link:" + uid + reason, uid + ": " + reason);
    // A connect that failed was never announced, so the app gets no event for it.
    if (wasUp && it != m_links.end()) {
        // Filled before the erase takes the name and type away.
        const LinkChange change{false, it->second.name, uid, it->second.type};
        m_links.erase(it);
        std::erase(m_order, uid);
        send(LinkChange::kMode, change.encode());
    }
    // A device still wanted dropped by itself, or a try to link it again failed; a first
    // connect that never came up is the app's to repeat.
    const auto wanted = m_wanted.find(uid);
    // letGo has taken the device out of m_wanted, so this end was asked for.
    if (wanted == m_wanted.end()) return;
    if (!wasUp && !wanted->second.returning) {
        m_wanted.erase(wanted);
        return;
    }
    if (wasUp) logOnce("return:" + uid, uid + ": dropped; linking it again while it is away");
    // From now on a failed try counts as part of the return: the next linkDown with wasUp false
    // plans another try instead of giving up.
    wanted->second.returning = true;
    tryAgainLater(uid);
}

// --- values ----------------------------------------------------------------------------------

void BleHost::valueChanged(const std::string& uid, GattRef ref, ble::ByteView value, double now) {
    // Values that come after the app dropped a link are nobody's.
    const auto it = m_links.find(uid);
    if (it == m_links.end()) return;
    Link& link = it->second;
    if (ref == kMachineControl) {
        const auto response = ble::decodeFtmsResponse(value);
        if (!response) {
            logOnce(uid + "control", uid + ": fitness machine control point: " + response.error());
            return;
        }
        // The step may name the request this answers, list dropped ones and carry the next write.
        applyQueueStep(uid, link.control.answer(*response, m_transport->now()));
        return;
    }
    // Status and control answers leave here, so only measurements reach the feed below.
    if (ref == kMachineStatus) return machineStatus(link, value);
    if (ref == kPowerControl) return powerControlAnswer(link, value);
    // The circumference is asked for with every value, so a changed wheel counts from the next one
    // on; without a source for it the feed gets 0.
    const ble::FeedResult fed =
        link.feed.value(ref.characteristic, value, now, m_circumference ? m_circumference() : 0);
    if (!fed.error.empty()) {
        const std::string id = characteristicName(ref);
        logOnce(uid + id + fed.error, uid + ": " + id + " refused: " + fed.error);
    }
    for (const ble::BridgeEvent& e : fed.events) send(e.mode, e.kt);
}

void BleHost::valueRead(const std::string& uid, GattRef ref, ble::ByteView value) {
    const auto it = m_links.find(uid);
    if (it == m_links.end()) return;
    Link& link = it->second;
    if (ref == kMachineFeature) {
        const auto features = ble::decodeFtmsFeatures(value);
        // A value that does not decode leaves the features unset, the same as before the read.
        if (features) link.features = *features;
        return;
    }
    // A level that was read takes the path of a notified one, stamped with the transport's clock
    // because a read brings no time.
    if (ref == kBattery) return valueChanged(uid, ref, value, m_transport->now());
    // Leads from the characteristic back to the mode the app asked with: a firmware revision goes
    // out as "BLE_ver3".
    for (const VersionRead& v : kVersionReads) {
        if (ref != GattRef{uuid::deviceInformation, v.characteristic}) continue;
        const auto text = ble::decodeGattText(value);
        if (text) send(v.mode, *text);
    }
}

void BleHost::operationFailed(const std::string& uid, GattRef ref, const std::string& why) {
    const std::string id = characteristicName(ref);
    logOnce(uid + id + why, uid + ": " + id + ": " + why);
    const auto it = m_links.find(uid);
    if (it == m_links.end()) return;
    Link& link = it->second;
    // No answer will come for a failed write, so the queue has to hear of it here; its step is
    // handled like that of an answer.
    if (ref == kMachineControl) applyQueueStep(uid, link.control.failed(m_transport->now()));
    // A failed calibration is reported in the form of a meter's response: 0x20, the op code, the
    // result. Clearing the flag first makes powerControlAnswer ignore an answer that still comes
    // late.
    if (ref == kPowerControl && link.calibrating) {
        link.calibrating = false;
        send("calibration", upperHex({kCpsResponse, ble::cpsStartOffsetCompensation,
                                      static_cast<std::uint8_t>(ble::CpsResult::OperationFailed)}));
    }
}

// --- device information ----------------------------------------------------------------------

json BleHost::version(const HostCommand& command) {
    const char* type = sideType(m_side);
    std::string uid;
    const Link* link = type ? linkOfType(type, &uid) : nullptr;
    if (!link) return nullptr;  // nobody to ask
    const std::string& mode = command.mode;
    if (mode == "BLE_ver1") {
        // The name is known from the advert, so this mode is answered at once; the others are
        // answered by valueRead when the read returns.
        send(mode, link->name);
        return nullptr;
    }
    for (const VersionRead& v : kVersionReads) {
        const GattRef ref{uuid::deviceInformation, v.characteristic};
        if (mode == v.mode && link->characteristics.count(ref)) m_transport->read(uid, ref);
    }
    return nullptr;
}

// --- the trainer -----------------------------------------------------------------------------

void BleHost::queueRequest(ble::QueuedRequest request) {
    std::string uid;
    Link* trainer = linkOfType(ble::kTrainerType, &uid);
    // Without a trainer that has a control point the request is dropped and no event is sent.
    if (!trainer || !trainer->characteristics.count(kMachineControl)) return;
    applyQueueStep(uid, trainer->control.push(std::move(request), m_transport->now()));
}

// Handles the parts of a step in a fixed order: dropped requests, the answered one, then the next
// write. The write comes last, so the app has its replies before the transport can bring another
// answer.
void BleHost::applyQueueStep(const std::string& uid, const ble::QueueStep& step) {
    for (const ble::QueuedRequest& r : step.dropped) {
        logOnce(uid + "dropped", uid + ": the trainer took no request 0x" +
                                     upperHex({controlPointOpCode(r.request)}) +
                                     " (control not granted or no answer)");
        // A dropped spin-down is answered as unsupported; a drop of another purpose leaves only
        // the log line.
        if (r.purpose == ble::RequestPurpose::SpinDown)
            send("spindown", ble::unsupportedSpindownReply());
    }
    if (step.answered) {
        const ble::FtmsResponse& res = step.response;
        const bool done = res.result == ble::FtmsResult::Success;
        if (!done)
            logOnce(uid + "refused" + std::to_string(res.requestOpCode),
                    uid + ": the trainer refused request 0x" + upperHex({res.requestOpCode}) +
                        " with result " + std::to_string(static_cast<int>(res.result)));
        const auto& request = step.answered->request;
        switch (step.answered->purpose) {
            case ble::RequestPurpose::ErgSim:
                // Rebuilt as response bytes: 0x80, the op code, the result. A refusal is logged
                // above but not sent to the app.
                if (done)
                    send("ERG_SIM", upperHex({0x80, res.requestOpCode,
                                              static_cast<std::uint8_t>(res.result)}));
                break;
            case ble::RequestPurpose::Resistance:
                // The level comes from the request, as it was sent. std::get throws on another
                // kind of request, so this purpose must go with SetTargetResistance, as
                // resistance() pairs them.
                if (done)
                    send(ResistanceLevel::kMode,
                         ResistanceLevel{std::get<SetTargetResistance>(request).level}.encode());
                break;
            case ble::RequestPurpose::SpinDown:
                // Called for refusals too: m_spindown follows the procedure and decides whether
                // the app gets a reply.
                if (const auto reply = m_spindown.response(res).reply) send("spindown", *reply);
                break;
            // Used by spindown for requests other than the start, whose answers the app is not
            // told.
            case ble::RequestPurpose::Quiet:
                break;
        }
    } else if (step.response.requestOpCode == 0x00 &&
               step.response.result != ble::FtmsResult::Success && !step.dropped.empty()) {
        // The answer to op code 0x00, the request for control, belongs to no request of the app,
        // so `answered` is empty; the requests that waited for control are in `dropped`.
        logOnce(uid + "control", uid + ": the trainer did not grant control");
    }
    if (step.write) m_transport->write(uid, kMachineControl, *step.write);
}

void BleHost::machineStatus(Link& link, ble::ByteView value) {
    const auto status = ble::decodeFtmsStatus(value);
    if (!status) return;
    // Control granted earlier is gone, and the queue keeps that state.
    if (status->code == ble::FtmsStatusCode::ControlPermissionLost) link.control.controlLost();
    // Spin-down progress comes both as control point answers and as status; both go to m_spindown,
    // so it sees the whole course.
    if (status->code == ble::FtmsStatusCode::SpinDownStatus && status->spinDown) {
        if (const auto reply = m_spindown.status(*status->spinDown).reply) send("spindown", *reply);
    }
}

json BleHost::resistance(const HostCommand& command) {
    const auto request = ResistanceCommand::decode(command);
    // NaN would pass through std::clamp unchanged, and converting it to a byte is undefined.
    if (!request || !std::isfinite(request->level)) return nullptr;
    // 49.6 becomes 50, -3 becomes 0 and 250 becomes 100.
    const auto byte = static_cast<std::uint8_t>(std::clamp(std::round(request->level), 0.0, 100.0));
    queueRequest({SetTargetResistance{byte}, ble::RequestPurpose::Resistance});
    return nullptr;
}

json BleHost::ergSim(const HostCommand& command) {
    ControlPointError error;
    auto request = ErgSimCommand::decode(command, &error);
    // Start or resume is nothing a standard trainer is asked for.
    if (request && std::holds_alternative<StartOrResume>(request->request)) {
        error.reason = "unsupported request 0x07";
        // Emptied so that it takes the same way out as a command that did not decode.
        request.reset();
    }
    if (!request) {
        // The key is the reason alone, so a second command refused for the same reason is not
        // logged, even when its text differs.
        logOnce("erg" + error.reason, "ERG_SIM " + commandText(command.text) + ": " + error.reason);
        return nullptr;
    }
    queueRequest({request->request, ble::RequestPurpose::ErgSim});
    return nullptr;
}

json BleHost::spindown(const HostCommand& command) {
    Link* trainer = linkOfType(ble::kTrainerType);
    // Features that have not been read count as support, so an early start is not turned down on a
    // guess.
    const bool supported =
        trainer && trainer->characteristics.count(kMachineControl) &&
        (!trainer->features || trainer->features->has(ble::TargetSetting::SpinDown));
    const ble::SpindownStep step = m_spindown.command(commandText(command.text), supported);
    if (step.reply) send("spindown", *step.reply);
    if (!step.request) return nullptr;
    // SpinDownControl is the start, and its answer has to reach m_spindown; any other request is
    // sent as Quiet.
    const bool isStart = std::holds_alternative<SpinDownControl>(*step.request);
    queueRequest(
        {*step.request, isStart ? ble::RequestPurpose::SpinDown : ble::RequestPurpose::Quiet});
    return nullptr;
}

// --- the power meter -------------------------------------------------------------------------

json BleHost::crank(const HostCommand&) {
    std::string uid;
    Link* meter = linkOfType(ble::kPowerMeterType, &uid);
    // Answered here in the meter's place, so the app is not left waiting for a calibration that
    // cannot start.
    if (!meter || !meter->characteristics.count(kPowerControl)) {
        send("calibration",
             upperHex({kCpsResponse, ble::cpsStartOffsetCompensation,
                       static_cast<std::uint8_t>(ble::CpsResult::OpCodeNotSupported)}));
        return nullptr;
    }
    // Set before the write, because powerControlAnswer and operationFailed send nothing about a
    // calibration while it is clear.
    meter->calibrating = true;
    m_transport->write(uid, kPowerControl, ble::encodeOffsetCompensationRequest());
    return nullptr;
}

void BleHost::powerControlAnswer(Link& link, ble::ByteView value) {
    const auto response = ble::decodeCpsControlResponse(value);
    // Answers to other op codes and answers nobody waits for end here; with the flag cleared
    // below, a repeated answer is not sent twice.
    if (!response || response->requestOpCode != ble::cpsStartOffsetCompensation ||
        !link.calibrating)
        return;
    link.calibrating = false;
    if (response->result == ble::CpsResult::Success) {
        // "00AA" and the offset taken, low byte first, as the calibration screen reads it.
        const auto offset = static_cast<std::uint16_t>(response->offset.value_or(0));
        send("calibration", "00AA" + upperHex({static_cast<std::uint8_t>(offset & 0xFF),
                                               static_cast<std::uint8_t>(offset >> 8)}));
        return;
    }
    // For any other result the app gets the meter's own bytes unchanged.
    send("calibration", upperHex(bytesOf(value)));
}

// --- GPS -------------------------------------------------------------------------------------

json BleHost::gpsStart(const HostCommand&) {
    m_track.restart();
    // Set before the source starts, so a fix reported during start() is not lost.
    m_tracking = true;
    if (!m_position) {
        positionUnavailable("no position source; rides go on without positions");
        return nullptr;
    }
    m_position->start();
    return nullptr;
}

json BleHost::gpsStop(const HostCommand&) {
    // Cleared first, so a fix that comes while the source is stopping, or after, is not sent.
    m_tracking = false;
    if (m_position) m_position->stop();
    return nullptr;
}

void BleHost::positionFixed(const gps::Fix& fix) {
    if (m_tracking) send(m_track.next(fix));
}

void BleHost::positionUnavailable(const std::string& why) {
    logOnce("gps:" + why, why, "GPS");
}

// --- what standard devices do not offer ------------------------------------------------------

json BleHost::dfu(const HostCommand&) {
    logOnce("dfu", "firmware updates are not available for standard devices");
    // Sent on every request, while the log line above appears once.
    send("DFU", "0");
    return nullptr;
}

}  // namespace sw
