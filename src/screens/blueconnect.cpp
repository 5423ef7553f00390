#include "screens/blueconnect.h"

#include "core/connectionslots.h"
#include "core/hostevents.h"
#include "core/sceneids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "core/numbers.h"
#include "screens/sidedashboard.h"

namespace sw {

namespace {

// Names the list never shows: left crank units of a pair and the host's own links.
constexpr std::array<std::string_view, 3> kHiddenPrefixes{"L_", "non", "VTS"};

// Lowest absolute strength at which fewer bars are lit, and how many then.
struct BarStep {
    double from;
    int bars;
};
constexpr std::array<BarStep, 3> kBarSteps{{{80, 1}, {65, 3}, {50, 4}}};

constexpr double kConnected = 999;  // the strength that marks a connected device

bool hidden(const std::string& name) {
    return std::any_of(kHiddenPrefixes.begin(), kHiddenPrefixes.end(),
                       [&](std::string_view prefix) { return name.starts_with(prefix); });
}

}  // namespace

int signalBars(double strength) {
    const double level = std::abs(strength);
    for (const BarStep& step : kBarSteps)
        if (level >= step.from) return step.bars;
    return 5;
}

void BlueConnect::create() {
    setTexts({"_BACK", "DISCONNECT_THIS_DEVICE", "YES", "NO", "MESSAGE", "OK", "CONNECT_TIME_OUT",
              "_ALREADY_CONNECT_SAME_TYPE"});
    fillLists(false);
    rebuildRows();
    // The core may call the slot after this screen is gone (it checks `nowPage` only).
    std::weak_ptr<const void> alive = lifetime();
    m_parts.callbacks.ble_listBack = [this, alive] {
        if (alive.lock()) listBack();
    };
    commands().send_to_BLEScan(kScanSeconds);
}

void BlueConnect::didShow() {
    m_parts.nav.nowPage = scene::blueConnect;
}

void BlueConnect::didHide() {
    m_parts.callbacks.ble_listBack = {};
    // Any wait ends with the screen: a pending connect (its time-out dies with the screen)
    // or a disconnect whose new scan has not answered yet would otherwise leave the black
    // layer and the spinner over the next screen, with no list refresh left to hide them.
    if (m_parts.links._connecting == 1) rt().tweens().cancelTag("blueTag");
    endWaiting();
}

void BlueConnect::fillLists(bool withScan) {
    ScanState& s = m_parts.scan;
    s.deviceName.clear();
    s.devicePower.clear();
    s.deviceUid.clear();
    s.deviceType.clear();
    if (withScan && s.device_name_list.is_array()) {
        for (const nlohmann::json& item : s.device_name_list) {
            std::optional<ScanEntry> entry = ScanEntry::decode(item);
            if (!entry || hidden(entry->name)) continue;
            s.deviceName.push_back(std::move(entry->name));
            s.devicePower.push_back(entry->rssi);
            s.deviceUid.push_back(std::move(entry->uid));
            s.deviceType.push_back(std::move(entry->dType));
        }
    }
    // Each slot goes to the front in turn, so slot 3 ends up first.
    for (const ConnectionSlot& slot : connectionSlots(m_parts.links)) {
        if (slot.name->empty()) continue;
        for (std::size_t i = s.deviceUid.size(); i-- > 0;) {
            if (s.deviceUid[i] != *slot.uid) continue;
            // The slot takes the name the device now advertises; an empty one would drop the
            // connected device from later lists.
            if (!s.deviceName[i].empty()) *slot.name = s.deviceName[i];
            const auto at = static_cast<std::ptrdiff_t>(i);
            s.deviceName.erase(s.deviceName.begin() + at);
            s.devicePower.erase(s.devicePower.begin() + at);
            s.deviceUid.erase(s.deviceUid.begin() + at);
            s.deviceType.erase(s.deviceType.begin() + at);
        }
        s.deviceName.insert(s.deviceName.begin(), *slot.name);
        s.devicePower.insert(s.devicePower.begin(), kConnected);
        s.deviceUid.insert(s.deviceUid.begin(), *slot.uid);
        s.deviceType.insert(s.deviceType.begin(), *slot.type);
    }
}

void BlueConnect::rebuildRows() {
    const ScanState& s = m_parts.scan;
    std::vector<DeviceRow> rows;
    for (std::size_t i = 0; i < s.deviceName.size(); ++i) {
        const double strength = s.devicePower[i];
        rows.push_back(
            {qs(s.deviceName[i]), strength, strength == kConnected, signalBars(strength)});
    }
    m_rows.replace(std::move(rows));
    emit rowsReplaced();
    // A touch held through a refresh stays on its device, wherever it now stands, so that
    // the release never acts on another device that took its place.
    if (m_selected != 0) {
        const auto it = std::find(s.deviceUid.begin(), s.deviceUid.end(), m_selectedUid);
        setSelected(it == s.deviceUid.end() ? 0 : static_cast<int>(it - s.deviceUid.begin()) + 1);
    }
}

void BlueConnect::listBack() {
    fillLists(true);
    rebuildRows();
    if (m_parts.links._connecting == 0) endWaiting();
}

void BlueConnect::setSelected(int row) {
    if (row != 0) m_selectedUid = m_parts.scan.deviceUid[static_cast<std::size_t>(row - 1)];
    if (row == m_selected) return;
    m_selected = row;
    emit selectedRowChanged();
}

void BlueConnect::pressRow(int row) {
    if (row < 1 || row > m_rows.rowCount()) return;
    setSelected(row);
}

void BlueConnect::clearSelection() {
    setSelected(0);
}

void BlueConnect::releaseRow() {
    const ScanState& s = m_parts.scan;
    const auto index = static_cast<std::size_t>(m_selected - 1);
    if (m_selected == 0 || index >= s.deviceUid.size()) return;
    const std::string uid = s.deviceUid[index];
    const std::string type = s.deviceType[index];
    const auto all = connectionSlots(m_parts.links);
    if (std::any_of(all.begin(), all.end(),
                    [&](const ConnectionSlot& x) { return *x.uid == uid; })) {
        m_tempID = uid;
        showDialog(true);
    } else if (std::none_of(all.begin(), all.end(),
                            [&](const ConnectionSlot& x) { return *x.type == type; })) {
        // A free slot's type code is "", so an empty code is refused while any slot is free.
        startConnecting(uid);
    } else {
        rt().alerts().show(
            {shownText("MESSAGE"), shownText("_ALREADY_CONNECT_SAME_TYPE"), {shownText("OK")}, {}});
    }
    setSelected(0);
}

void BlueConnect::startConnecting(const std::string& uid) {
    m_tempID = uid;
    m_parts.display.BG_black = true;
    m_parts.display.BG_black_alpha = 0.5;
    m_parts.display.loading_pic = true;
    commands().blueConnect_new(uid);
    m_parts.links._connecting = 1;
    // One wait at a time: a second request starts the 12 s afresh.
    rt().tweens().cancelTag("blueTag");
    TweenSpec timeout;
    timeout.from = 0;
    timeout.to = 1;
    timeout.durationMs = kConnectTimeoutMs;
    timeout.tag = "blueTag";
    timeout.onComplete = [this] {
        endWaiting();
        rt().alerts().show(
            {shownText("MESSAGE"), shownText("CONNECT_TIME_OUT"), {shownText("OK")}, {}});
    };
    rt().tweens().start(withOwner(std::move(timeout), lifetime()));
}

void BlueConnect::endWaiting() {
    m_parts.links._connecting = 0;
    m_parts.display.BG_black = false;
    m_parts.display.loading_pic = false;
}

void BlueConnect::showDialog(bool shown) {
    m_dialogShown = shown;
    rt().tweens().cancel(m_dialogFade);
    TweenSpec fade;
    fade.from = m_dialogOpacity;
    fade.to = shown ? 1 : 0;
    fade.durationMs = 500;
    fade.easing = Easing::OutCubic;
    fade.apply = [this](double value) {
        m_dialogOpacity = value;
        emit dialogChanged();
    };
    m_dialogFade = rt().tweens().start(withOwner(std::move(fade), lifetime()));
    emit dialogChanged();
}

void BlueConnect::confirmDisconnect() {
    if (!m_dialogShown) return;
    commands().send_to_BLEclose(m_tempID);
    showDialog(false);
    m_parts.display.BG_black = true;
    m_parts.display.BG_black_alpha = 0.5;
    m_parts.display.loading_pic = true;
    m_rows.replace({});
    emit rowsReplaced();
    commands().send_to_BLEScan(kScanSeconds);
}

void BlueConnect::cancelDisconnect() {
    if (!m_dialogShown) return;
    showDialog(false);
    setSelected(0);
}

void BlueConnect::goBack() {
    commands().send_to_BLEStop();
    rt().scenes().gotoScene(sideDashboard(m_parts.nav));
}

}  // namespace sw
