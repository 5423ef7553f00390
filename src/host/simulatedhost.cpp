/*
 * Plays a set of wireless sensors, a smart trainer and a GPS receiver to the app, with no hardware
 * behind them. A command is logged, then dispatched through the handler table; handlers change
 * state at once and leave device answers to one-shot timers. While a device is linked or GPS is
 * on, one repeating tick moves the bike and then the rider, and the linked devices stream from
 * that shared pair, so their figures agree. Scans, pending connects, dropouts and replies keep
 * their timer ids, because closing or cleaning up must cancel what is still on its way. A send can
 * bring new commands in before it returns, so links are updated before the change is announced.
 */
#include "host/simulatedhost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "core/numbers.h"

namespace sw {

namespace {

using nlohmann::json;

constexpr double kTickMs = 250;
constexpr double kTickSeconds = kTickMs / 1000;
// Must stay equal to 1000 / kTickMs: the once-a-second streams test the tick count modulo this
// number.
constexpr int kTicksPerSecond = 4;
// The battery intervals count ticks, not ms, so a change to kTickMs changes the times noted beside
// them.
constexpr std::uint64_t kBatteryEvery = 120;        // ticks: 30 s
constexpr std::uint64_t kBatteryFirst = 8;          // ticks after the link: 2 s
constexpr std::uint64_t kBatteryDrainEvery = 2400;  // ticks: a level lost every 10 min
constexpr int kWeakest = -95;
constexpr int kStrongest = -40;

// Answer delays in ms.
constexpr double kVersionDelay = 60;
constexpr double kLevelDelay = 120;
constexpr double kControlDelay = 150;
constexpr double kSpindownDelay = 200;
constexpr double kCalibrationDelay = 2500;
constexpr double kPedalCalibrationDelay = 1500;
constexpr double kUpdateDelay = 8000;
// --sim-dropouts: a drop 2-5 minutes after a link, 15 s away, tries after 1, 2, 4 … 10 s.
constexpr std::uint32_t kDropoutSeed = 0x5D0B0u;
// Whole numbers, unlike the delays below, because they are the bounds of an integer draw.
constexpr int kDropoutAfterMinMs = 120000;
constexpr int kDropoutAfterMaxMs = 300000;
constexpr double kDropoutAwayMs = 15000;
constexpr double kFirstTryMs = 1000;
constexpr double kLongestTryMs = 10000;

// Rounds to the nearest multiple of step: 12.3456 with step 0.01 becomes 1235 steps, so 12.35.
double rounded(double x, double step) {
    return std::round(x / step) * step;
}

// Has the same signature as isPowerMeter, so either can be passed as the test to linkedDevice()
// and linkedKind().
bool isTrainer(DeviceKind kind) {
    return kind == DeviceKind::Trainer;
}

}  // namespace

// The rider draws its first effort from m_random while it is being constructed, so the generator
// must be ready before it. Dropouts have a generator of their own, derived from the same seed, so
// that switching them on leaves the draws of the ride itself unchanged.
SimulatedHost::SimulatedHost(Runtime& runtime, std::uint32_t seed, std::filesystem::path dataDir)
    : DeviceHost(runtime, std::move(dataDir)),
      m_random(seed),
      m_dropoutRandom(seed ^ kDropoutSeed),
      m_rider(m_random) {
    // Draws four numbers per device in table order, so adding or moving a device changes what a
    // given seed produces for those after it and for the ride.
    for (const SimDevice& d : simDevices()) {
        DeviceState s;
        s.rssi = std::clamp(d.rssi + m_random.integer(-4, 4), kWeakest, kStrongest);
        s.sensorSeconds = m_random.integer(300, 4000);
        s.battery = m_random.integer(62, 96);
        s.battery2 = m_random.integer(60, 95);
        s.firmware = d.firmware;
        m_state.emplace(d.uid, std::move(s));
    }
    // The rider's constructor has already set its first power and cadence, so the bike starts from
    // figures that match them.
    m_bike.cruise(m_rider.power(), m_rider.cadence());
}

void SimulatedHost::start() {
    send(FirmwarePackages::kMode, kFirmwarePackages);
}

// Unusable values are replaced before anyone sees them: a mass of 0 kg becomes 60. Rider and bike
// get their share here, while the trainer's wheel reads the circumference from m_setup on each
// tick.
void SimulatedHost::setRiderSetup(const RiderSetup& setup) {
    m_setup = usableSetup(setup);
    m_rider.setMass(m_setup.massKg);
    m_bike.setSetup(m_setup);
}

const DeviceHost::HandlerTable<SimulatedHost>& SimulatedHost::handlers() {
    // Built on the first call and shared from then on. The four version requests go to one
    // handler, which tells them apart by the decoded field.
    static const HandlerTable<SimulatedHost> table{
        {"app_ver", &SimulatedHost::appVer},
        {"BLEScan", &SimulatedHost::bleScan},
        {"BLEStop", &SimulatedHost::bleStop},
        {"BLE_newConnant", &SimulatedHost::bleConnect},
        {"BLEclose", &SimulatedHost::bleClose},
        {"BLEClean", &SimulatedHost::bleClean},
        {"BLEList", &SimulatedHost::bleList},
        {"BLE_ver1", &SimulatedHost::bleVer},
        {"BLE_ver2", &SimulatedHost::bleVer},
        {"BLE_ver3", &SimulatedHost::bleVer},
        {"BLE_ver4", &SimulatedHost::bleVer},
        {"GPS_start", &SimulatedHost::gpsStart},
        {"GPS_end", &SimulatedHost::gpsStop},
        {"GPS_close", &SimulatedHost::gpsStop},
        {"language", &SimulatedHost::language},
        {"modeSwitch", &SimulatedHost::modeSwitchTo},
        {"PWM", &SimulatedHost::pwm},
        {"ERG_SIM", &SimulatedHost::ergSim},
        {"spindown", &SimulatedHost::spindown},
        {"crank", &SimulatedHost::crank},
        {"calibration", &SimulatedHost::calibration},
        {"DFU", &SimulatedHost::dfu},
        {"mail", &SimulatedHost::mail},
        {"allback", &SimulatedHost::allback},
    };
    return table;
}

json SimulatedHost::command(const std::string& mode, const std::optional<json>& text) {
    // A copy: an answer that reaches the app at once may send commands meanwhile.
    const HostCommand sent{mode, text};
    // Logged before it is handled, so commands sent from within an answer come after the one that
    // caused them.
    m_commands.push_back(sent);
    return dispatch(*this, handlers(), sent);
}

// Runs fn once after ms and remembers the timer, so that bleClean() can cancel answers still due.
// Ids that are no longer pending are dropped first, which keeps the list from growing over a long
// session.
TimerId SimulatedHost::later(double ms, std::function<void()> fn) {
    auto& timers = m_runtime.timers();
    std::erase_if(m_replies, [&](TimerId id) { return !timers.pending(id); });
    const TimerId id = timers.after(ms, std::move(fn), 1, m_token);
    m_replies.push_back(id);
    return id;
}

// --- queries ---------------------------------------------------------------------------------

std::vector<std::string> SimulatedHost::linkedUids() const {
    std::vector<std::string> out;
    for (const Link& l : m_links) out.push_back(l.device->uid);
    return out;
}

bool SimulatedHost::linked(const std::string& uid) const {
    return findLink(uid) != nullptr;
}

bool SimulatedHost::scanning() const {
    // An id of 0 means no scan; the pending test also rules out an id whose timer is no longer
    // waiting.
    return m_scanTimer != 0 && m_runtime.timers().pending(m_scanTimer);
}

// Gives the version now installed, which after a successful update differs from the device table;
// empty for an unknown uid.
std::string SimulatedHost::firmwareOf(const std::string& uid) const {
    const auto it = m_state.find(uid);
    return it == m_state.end() ? std::string() : it->second.firmware;
}

// The pointer is into m_links, so use it before a link is added or removed.
const SimulatedHost::Link* SimulatedHost::findLink(const std::string& uid) const {
    for (const Link& l : m_links) {
        if (l.device->uid == uid) return &l;
    }
    return nullptr;
}

// With several matches the one linked first wins. The result points into the constant device
// table, not into m_links, so a delayed answer may still use it after the link is gone.
const SimDevice* SimulatedHost::linkedDevice(bool (*test)(DeviceKind)) const {
    const auto it = std::find_if(m_links.begin(), m_links.end(),
                                 [&](const Link& l) { return test(l.device->kind); });
    return it == m_links.end() ? nullptr : it->device;
}

bool SimulatedHost::linkedKind(bool (*test)(DeviceKind)) const {
    return linkedDevice(test) != nullptr;
}

// Side 1 stands for the power meters and side 2 for the trainer; any other side gives a null test,
// which callers must check before using it.
SideKind SimulatedHost::sideKind() const {
    return m_side == 1 ? isPowerMeter : m_side == 2 ? isTrainer : nullptr;
}

const SimDevice* SimulatedHost::sideDevice() const {
    const SideKind test = sideKind();
    return test ? linkedDevice(test) : nullptr;
}

// --- scanning --------------------------------------------------------------------------------

bool SimulatedHost::visibleInScan(const SimDevice& device) const {
    // A linked device stops advertising; the older pair's left unit links through its partner.
    if (linked(device.uid)) return false;
    // An entry exists from the moment a dropout is planned, while the device is still linked, so
    // its presence alone does not mean absence. A device dropped at 200000 ms stays hidden until
    // 215000 ms, then shows up again even if it has not linked yet.
    const auto dropout = m_dropouts.find(device.uid);
    if (dropout != m_dropouts.end() && m_runtime.nowMs() < dropout->second.backAtMs) return false;
    if (device.kind == DeviceKind::OlderLeft) {
        for (const Link& l : m_links) {
            if (l.device->kind == DeviceKind::OlderRight) return false;
        }
    }
    return true;
}

std::string SimulatedHost::tableText() const {
    std::vector<ScanEntry> table;
    for (const SimDevice& d : simDevices()) {
        if (!visibleInScan(d)) continue;
        table.push_back({d.name, std::trunc(m_state.at(d.uid).rssi), d.uid, d.dType});
    }
    return ScanList::encode(table);
}

// A new request replaces a running scan. Reports come one second apart, so the duration doubles as
// their number: 7.4 s gives 7 reports, and 0 still gives one.
json SimulatedHost::bleScan(const HostCommand& command) {
    const double seconds = Scan::decode(command)->seconds;
    stopScan();
    m_scanReportsLeft = static_cast<int>(std::clamp(std::round(seconds), 1.0, 120.0));
    m_scanTimer = m_runtime.timers().after(
        m_random.integer(600, 1000), [this] { scanReport(); }, 1, m_token);
    return nullptr;
}

void SimulatedHost::scanReport() {
    // Strengths wander as the rider and the phone move, pulled back towards each device's own.
    for (const SimDevice& d : simDevices()) {
        DeviceState& s = m_state.at(d.uid);
        // The pull is a fifth of the gap: a device at -68 that belongs at -58 gets +2, then a
        // random step of up to 3 either way. Within 2 dBm of its own strength the pull rounds to
        // 0. Hidden and linked devices drift as well, so the number of draws does not depend on
        // what is visible.
        const double pull = std::round((d.rssi - s.rssi) * 0.2);
        s.rssi = std::clamp(s.rssi + pull + m_random.integer(-3, 3), double(kWeakest),
                            double(kStrongest));
    }
    send(ScanList::kMode, tableText());
    // The report went out before this count. If the app answered it with a stop, the count is
    // already 0 and becomes -1 here, so no further report is scheduled.
    if (--m_scanReportsLeft > 0) {
        m_scanTimer = m_runtime.timers().after(
            1000, [this] { scanReport(); }, 1, m_token);
    } else {
        m_scanTimer = 0;
    }
}

// With no scan running this just resets the fields, so callers need not check first.
void SimulatedHost::stopScan() {
    if (m_scanTimer) m_runtime.timers().cancel(m_scanTimer);
    m_scanTimer = 0;
    m_scanReportsLeft = 0;
}

json SimulatedHost::bleStop(const HostCommand&) {
    stopScan();
    return nullptr;
}

json SimulatedHost::bleList(const HostCommand&) {
    // An ordered object keeps the devices in table order; a plain json object would sort them by
    // name. The list goes back as text in the command's return value, not as a message.
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const SimDevice& d : simDevices()) {
        if (visibleInScan(d)) list[d.name] = static_cast<int>(m_state.at(d.uid).rssi);
    }
    return list.dump();
}

// --- links -----------------------------------------------------------------------------------

json SimulatedHost::bleConnect(const HostCommand& command) {
    // The command's name field carries the uid, here and in bleClose().
    const std::string uid = Connect::decode(command)->name;
    const SimDevice* device = findSimDevice(uid);
    // A repeated request for a device that is linked or on its way is ignored, so a uid has at
    // most one link and one connect timer.
    if (!device || linked(uid) || connecting(uid)) return nullptr;
    if (device->kind == DeviceKind::Silent) return nullptr;  // out of reach: nothing comes back
    // Another device of the kind takes the place of one that is away.
    std::vector<std::string> replaced;
    // Collected first and ended afterwards, because endDropout() erases from the map this loop
    // walks. A device that is itself away matches too, so the app's own request takes over from
    // its automatic return.
    for (const auto& [u, dropout] : m_dropouts)
        if (!linked(u) && findSimDevice(u)->dType == device->dType) replaced.push_back(u);
    for (const std::string& u : replaced) endDropout(u);
    const int delay = m_random.integer(800, 2000);
    // The timer id stays in the map until the link is made, so a close during the wait can cancel
    // it.
    m_connecting[uid] = m_runtime.timers().after(
        delay,
        [this, device] {
            m_connecting.erase(device->uid);
            link(*device);
        },
        1, m_token);
    return nullptr;
}

// Shared by requested connects and returns after a dropout. The device must come from the constant
// table, since the link and later timers keep its address.
void SimulatedHost::link(const SimDevice& device) {
    m_links.push_back({&device});
    planDropout(device);
    // These outlive the link on purpose: dfu() needs its target after the links have been dropped.
    if (isPowerMeter(device.kind)) m_lastPowerMeter = &device;
    if (isTrainer(device.kind)) m_lastTrainer = &device;
    send(LinkChange{true, device.name, device.uid, device.dType});
    // Hands the bike the trainer's present load, without which it would go on as if no trainer
    // were there until the first load command.
    if (isTrainer(device.kind)) applyLoad();
    ensureTicking();
}

void SimulatedHost::unlink(const std::string& uid) {
    const auto it = std::find_if(m_links.begin(), m_links.end(),
                                 [&](const Link& l) { return l.device->uid == uid; });
    // Not linked: nothing is announced, so closing a device that is away or still connecting sends
    // no link change.
    if (it == m_links.end()) return;
    // Refers to the table entry, not to the link, so it stays valid after the erase below.
    const SimDevice& device = *it->device;
    m_links.erase(it);
    if (isTrainer(device.kind)) {
        // The trainer forgets its load; the rider is off it.
        m_trainer.reset();
        m_bike.setTrainer(std::nullopt);
        // Cleared here because the tick that would refresh it may stop along with the last link.
        m_rider.setDemand(std::nullopt);
        m_rider.endCoast();
    }
    send(LinkChange{false, device.name, device.uid, device.dType});
    stopTickingWhenIdle();
}

// Each new link draws a new moment to fail, so with dropouts on a device can drop again and again
// during a ride.
void SimulatedHost::planDropout(const SimDevice& device) {
    if (!m_dropoutsOn) return;
    endDropout(device.uid);  // a return still on its way is this link
    const double afterMs = m_dropoutRandom.integer(kDropoutAfterMinMs, kDropoutAfterMaxMs);
    m_dropouts[device.uid] = {m_runtime.timers().after(
        afterMs, [this, &device] { dropOut(device); }, 1, m_token)};
}

void SimulatedHost::dropOut(const SimDevice& device) {
    Dropout& d = m_dropouts[device.uid];
    // Set before unlink(), whose announcement may prompt a scan that must not find the device.
    d.backAtMs = m_runtime.nowMs() + kDropoutAwayMs;
    d.waitMs = kFirstTryMs;
    unlink(device.uid);
    d.timer = m_runtime.timers().after(
        d.waitMs, [this, &device] { tryToReturn(device); }, 1, m_token);
}

// With a drop at 0 s the tries fall at 1, 3, 7 and 15 s, the waits doubling from 1 to 8 s. The
// fourth meets the 15 s absence, and the link follows 0.8 to 2 s later. The 10 s limit on the wait
// would come into play only with a longer absence.
void SimulatedHost::tryToReturn(const SimDevice& device) {
    Dropout& d = m_dropouts[device.uid];
    if (m_runtime.nowMs() >= d.backAtMs) {
        // In range again: it links as after a request.
        d.timer = m_runtime.timers().after(
            m_dropoutRandom.integer(800, 2000),
            [this, &device] {
                // Erased before link(), which plans the next dropout under the same uid; erasing
                // afterwards would throw that plan away.
                m_dropouts.erase(device.uid);
                link(device);
            },
            1, m_token);
        return;
    }
    d.waitMs = std::min(d.waitMs * 2, kLongestTryMs);
    d.timer = m_runtime.timers().after(
        d.waitMs, [this, &device] { tryToReturn(device); }, 1, m_token);
}

// The planned drop, the next try and the final return share one timer field, so one cancel ends
// whichever is due.
void SimulatedHost::endDropout(const std::string& uid) {
    const auto it = m_dropouts.find(uid);
    if (it == m_dropouts.end()) return;
    m_runtime.timers().cancel(it->second.timer);
    m_dropouts.erase(it);
}

// Covers a device in whatever state it is: away or due to drop, connecting, or linked. Without the
// first two steps it could link again after the app has closed it.
json SimulatedHost::bleClose(const HostCommand& command) {
    const std::string uid = Disconnect::decode(command)->name;
    endDropout(uid);
    if (const auto it = m_connecting.find(uid); it != m_connecting.end()) {
        m_runtime.timers().cancel(it->second);
        m_connecting.erase(it);
    }
    unlink(uid);
    return nullptr;
}

// Timers that could make a link are cancelled before the links go, so none comes back afterwards.
// Replies still due are dropped too, a running firmware update among them.
json SimulatedHost::bleClean(const HostCommand&) {
    stopScan();
    for (const auto& [uid, dropout] : m_dropouts) m_runtime.timers().cancel(dropout.timer);
    m_dropouts.clear();
    for (const auto& [uid, timer] : m_connecting) m_runtime.timers().cancel(timer);
    m_connecting.clear();
    for (TimerId id : m_replies) m_runtime.timers().cancel(id);
    m_replies.clear();
    // Cleared before the links so that nothing holds the tick any longer. The stop after the loop
    // is for the case where GPS ran with no device linked.
    m_gps = false;
    while (!m_links.empty()) unlink(m_links.front().device->uid);
    stopTickingWhenIdle();
    return nullptr;
}

// --- the sensors -----------------------------------------------------------------------------

void SimulatedHost::ensureTicking() {
    // Links and GPS share one timer; a second one would run the ride at double speed.
    if (m_tickTimer) return;
    // A count of 0 makes the timer repeat, unlike the 1 of the one-shot timers; tick() does not
    // rearm itself.
    m_tickTimer = m_runtime.timers().after(
        kTickMs, [this] { tick(); }, 0, m_token);
}

void SimulatedHost::stopTickingWhenIdle() {
    if (!m_tickTimer || !m_links.empty() || m_gps) return;
    m_runtime.timers().cancel(m_tickTimer);
    m_tickTimer = 0;
}

// The bike moves on the power and cadence the rider gave last tick, then the rider reacts to the
// new speed and to any power the trainer holds. Streams come after both, so the samples of one
// tick describe the same moment.
void SimulatedHost::tick() {
    m_bike.step(kTickSeconds, m_rider.power(), m_rider.cadence());
    m_rider.setDemand(m_bike.heldPower());
    m_rider.step(kTickSeconds, m_bike.speedKmh());
    // By index and by value: a sink that answers at once may drop links meanwhile.
    for (std::size_t i = 0; i < m_links.size(); ++i) {
        // Counted per link and raised before use, so the first sample after a link sees 1.
        const std::uint64_t ticks = ++m_links[i].ticks;
        stream(*m_links[i].device, ticks);
    }
    if (m_gps) {
        // Collects the distance between fixes: at 36 km/h each tick adds 2.5 m, and every fourth
        // tick reports 10 m.
        m_gpsMetres += m_bike.speedMps() * kTickSeconds;
        if (++m_gpsTicks % kTicksPerSecond == 0) gpsFix();
    }
}

// The once-a-second messages are spread over the ticks: heart rate on remainder 1, pedal sectors
// on 2, trainer on 0.
void SimulatedHost::stream(const SimDevice& device, std::uint64_t ticks) {
    DeviceState& state = m_state.at(device.uid);
    switch (device.kind) {
        case DeviceKind::OlderRight:
        case DeviceKind::NewerPair:
        case DeviceKind::SingleUnit:
            powerMeterSample(device, ticks, state);
            break;
        case DeviceKind::Trainer:
            trainerSample(ticks, state);
            break;
        case DeviceKind::HeartRate:
            if (ticks % kTicksPerSecond == 1) send(HeartRate{m_rider.heartRate()});
            break;
        case DeviceKind::OlderLeft:
        case DeviceKind::Silent:
        case DeviceKind::Hidden:
            break;
    }
}

void SimulatedHost::powerMeterSample(const SimDevice& device, std::uint64_t ticks,
                                     DeviceState& state) {
    const DeviceKind kind = device.kind;
    const bool single = kind == DeviceKind::SingleUnit;
    // The sensor's clock moves only while it streams and is kept per device, so after a reconnect
    // it goes on from where it stopped instead of starting again.
    state.sensorSeconds += kTickSeconds;
    // A single unit measures one crank and knows no balance.
    const double balance = single ? 50 : m_rider.leftBalance();
    send(PowerSample{m_rider.power(), balance, m_rider.cadence(), state.sensorSeconds});

    if (!single && ticks % kTicksPerSecond == 2) {
        PedalSectors pie;
        const auto powers = m_rider.sectorPowers();
        std::copy(powers.begin(), powers.end(), pie.powers.begin());
        send(pie);
    }

    // The count restarts with each link, so a level is lost after ten unbroken minutes of one
    // link. It stops at 1 and does not reach empty.
    if (ticks % kBatteryDrainEvery == 0) {
        state.battery = std::max(1, state.battery - 1);
        state.battery2 = std::max(1, state.battery2 - 1);
    }
    // Fires on ticks 8, 128, 248, which is 2 s, 32 s and 62 s after the link.
    if (ticks % kBatteryEvery == kBatteryFirst) {
        send(BatteryLevel{static_cast<double>(state.battery)});
        // The other unit: the older pair reports it apart, the newer one above 128.
        if (kind == DeviceKind::OlderRight)
            send(SecondBatteryLevel{static_cast<double>(state.battery2)});
        // A second level of 80 goes out as 208. Levels start at 96 or less and only fall, so a
        // value above 128 can only be the other unit.
        if (kind == DeviceKind::NewerPair)
            send(BatteryLevel{static_cast<double>(128 + state.battery2)});
    }
}

void SimulatedHost::trainerSample(std::uint64_t ticks, DeviceState& state) {
    const double metresPerSecond = m_bike.speedMps();
    // Advanced on every tick although a sample goes out on every fourth, so the wheel follows
    // speed changes within the second.
    state.wheel.advance(kTickSeconds, metresPerSecond, m_setup.circumferenceMm);
    if (ticks % kTicksPerSecond != 0) return;

    const double power = m_rider.power();
    // Radius in metres: 2096 mm / 1000 / 2 pi is about 0.334 m.
    const double wheelRadius = m_setup.circumferenceMm / 1000 / (2 * std::numbers::pi);
    // Torque is power over the wheel's angular speed: 180 W at 10 m/s gives 180 x 0.334 / 10,
    // about 6 Nm. Near standstill the division would grow without limit, so it is reported as 0.
    const double torque =
        metresPerSecond > 0.5 ? rounded(power * wheelRadius / metresPerSecond, 0.01) : 0;
    send(TrainerSample{power,
                       torque,
                       state.wheel.revolutions(),
                       static_cast<double>(state.wheel.eventTime()),
                       {},
                       {}});
    const double cadence = m_rider.cadence();
    send(TrainerCadence{formatNumber(cadence), cadence});
}

// The bike gets a copy of the load by this call, so it must follow whatever changes m_trainer.
void SimulatedHost::applyLoad() {
    m_bike.setTrainer(m_trainer.load());
}

// --- GPS -------------------------------------------------------------------------------------

json SimulatedHost::gpsStart(const HostCommand&) {
    // A second start must not clear the distance collected since the last fix.
    if (m_gps) return nullptr;
    m_gps = true;
    m_gpsTicks = 0;
    m_gpsMetres = 0;
    ensureTicking();
    return nullptr;
}

json SimulatedHost::gpsStop(const HostCommand&) {
    m_gps = false;
    stopTickingWhenIdle();
    return nullptr;
}

void SimulatedHost::gpsFix() {
    // The route moves by the distance since the last fix, not by the total.
    m_route.advance(m_gpsMetres);
    const GeoPoint p = m_route.position();
    // A receiver's scatter of a metre or two around the true position.
    const double lat = p.lat + m_random.noise(0.000008);
    // A larger spread in degrees than for latitude, because away from the equator a degree of
    // longitude covers fewer metres.
    const double lon = p.lon + m_random.noise(0.000012);
    // The distance is in km since the previous fix and comes from the bike, so the scatter of the
    // position does not add to it: 10 m goes out as 0.01.
    send(GpsFix{degreesText(lat), degreesText(lon), rounded(m_gpsMetres / 1000, 1e-6),
                rounded(m_bike.speedKmh(), 0.01)});
    m_gpsMetres = 0;
}

// --- device answers --------------------------------------------------------------------------

json SimulatedHost::bleVer(const HostCommand& command) {
    // The device is chosen when the request arrives, so a change of side during the delay does not
    // redirect the answer.
    const SimDevice* device = sideDevice();
    if (!device) return nullptr;  // nobody to ask
    const VersionRequest request = *VersionRequest::decode(command);
    later(kVersionDelay, [this, device, request] {
        const std::string mode = request.mode();
        switch (request.field) {
            case 1:
                send(mode, device->name);
                break;
            case 2:
                send(mode, kMaker);
                break;
            case 3:
                // Read from the state when the answer is due, not from the device table, so an
                // installed update shows.
                send(mode, m_state.at(device->uid).firmware);
                if (!device->extend.empty()) send("extend", device->extend);
                break;
            default:
                send(mode, device->hardware);
                break;
        }
    });
    return nullptr;
}

json SimulatedHost::language(const HostCommand& command) {
    m_languageTexts = LanguageTexts::decode(command)->texts;
    return nullptr;
}

json SimulatedHost::pwm(const HostCommand& command) {
    const auto request = ResistanceCommand::decode(command);
    if (!request) return nullptr;
    // Kept even with no trainer linked; a level of 104.6 is stored as 100.
    m_pwmLevel = static_cast<int>(std::clamp(std::round(request->level), 0.0, 100.0));
    if (!linkedKind(isTrainer)) return nullptr;
    // The trainer gets the command's own text, not the clamped level above. If it returns nothing,
    // the load stays as it was and the app gets no answer.
    const std::optional<int> inForce = m_trainer.setLevel(commandText(command.text));
    if (!inForce) return nullptr;
    applyLoad();
    later(kLevelDelay, [this, value = *inForce] { send(ResistanceLevel{value}); });
    return nullptr;
}

json SimulatedHost::ergSim(const HostCommand& command) {
    if (!linkedKind(isTrainer)) return nullptr;
    const std::optional<std::string> reply = m_trainer.controlPoint(commandText(command.text));
    if (!reply) return nullptr;
    // The load acts at once; only the acknowledgement waits.
    applyLoad();
    later(kControlDelay, [this, r = *reply] { send("ERG_SIM", r); });
    return nullptr;
}

// A run takes more than one command. StartRun makes the rider sprint, the ticks then carry him
// into the coast, and the seconds he has coasted are handed in with the next command, which may
// end the coast.
json SimulatedHost::spindown(const HostCommand& command) {
    if (!linkedKind(isTrainer)) return nullptr;
    const SpindownAnswer answer =
        m_trainer.spindown(commandText(command.text), m_rider.coastSeconds());
    applyLoad();
    if (answer.action == SpindownAction::StartRun) m_rider.startSpinUp();
    if (answer.action == SpindownAction::EndCoast) m_rider.endCoast();
    if (answer.reply) later(kSpindownDelay, [this, r = *answer.reply] { send("spindown", r); });
    return nullptr;
}

json SimulatedHost::crank(const HostCommand&) {
    // Takes the first linked power meter, whichever side is selected.
    const SimDevice* unit = linkedDevice(isPowerMeter);
    if (!unit) return nullptr;  // the screen times out
    // "00AA" and the offset taken, 16 bits low byte first; a faulty unit rejects the offset it
    // measured with "00EE".
    const auto offset = static_cast<unsigned>(m_random.integer(380, 620));
    // An offset of 500 is 0x01F4 and goes out as F4, then 01.
    const std::string reply =
        (unit->faulty ? "00EE" : "00AA") +
        hexBytes({static_cast<std::uint8_t>(offset & 0xFF), static_cast<std::uint8_t>(offset >> 8)},
                 true);
    later(kCalibrationDelay, [this, reply] { send("calibration", reply); });
    return nullptr;
}

json SimulatedHost::calibration(const HostCommand&) {
    if (!linkedKind(isPowerMeter)) return nullptr;
    // The answer is fixed, so a faulty unit gives the same one here, unlike in crank().
    later(kPedalCalibrationDelay, [this] { send("calibration", "02640000"); });
    return nullptr;
}

json SimulatedHost::dfu(const HostCommand&) {
    // The app drops the links first; the update goes to the side's device linked last.
    const SimDevice* target = m_side == 1   ? m_lastPowerMeter
                              : m_side == 2 ? m_lastTrainer
                                            : nullptr;
    // The target is settled now, so linking another device during the 8 s does not change it. A
    // refusal takes as long as a success.
    later(kUpdateDelay, [this, target] {
        if (!target || target->package.empty() || target->faulty) {
            send("DFU", "0");
            return;
        }
        // Stays with the device for the life of the host, over later links too: the newer pair
        // goes from 1.0.7 to 1.0.8, and its next version answer says so.
        m_state.at(target->uid).firmware = target->package;
        send("DFU", "1");
    });
    return nullptr;
}

}  // namespace sw
