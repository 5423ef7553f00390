/*
 * Runs the device information screen: building it fills in placeholders and opens the reply slots,
 * showing it starts the timed version requests, and hiding it empties the slots. Replies come back
 * through those slots, are turned into display texts and land in the row array that the properties
 * read. A firmware update is offered only after the ride state and the link state have been
 * checked, and its outcome returns through a slot of its own.
 */
#include "screens/deviceinfo.h"

#include <array>
#include <memory>

#include "core/firmwarecheck.h"
#include "core/sceneids.h"
#include "screens/sidedashboard.h"

namespace sw {

namespace {

// The host drops its links, then carries out the transfer and reports "DFU".
void startUpdate(Commands& commands) {
    commands.send_to_BLEClean("");
    commands.send_to_DFU();
}

}  // namespace

void DeviceInfo::create() {
    // Fixed here for the visit: the calibration target, the initial firmware text and the update's
    // side all follow this flag, while versionContext reads the menu anew each time.
    m_trainer = m_parts.nav.nowMenu == kTrainerSide;
    setTexts({"_INFORMATION",
              "_APP_VERSION",
              "_DEVICE_NAME",
              "_MANU_FACTURER",
              "_FIRMWARE_VERSION",
              "_HARDWARE_VERSION",
              "_COPYRIGHT_NOTICE",
              "_CALIBRATION",
              "_SPINDOWN",
              "_FIRMWARE_UPDATE",
              "_FAILED",
              "_SUCCESSFULLY",
              "_FULLY_ROTATE",
              "_BACK",
              "_LANGUAGE",
              "_USER_INFO",
              "MESSAGE",
              "OK",
              "CANCEL",
              "NO_DEVICE_CONNECTED",
              "NO_FIRMWARE_PACKAGE",
              "LATEST_FIRMWARE",
              "UPDATE_TRAINER_FIRMWARE",
              "STOP_RIDE_FIRST"});
    m_appVersion = qs(m_parts.links._appVer);
    // Placeholders until the device answers. Reply row n is kept at index n - 1, so the firmware
    // text at index 2 is replaced by reply row 3.
    m_rows = {"0", "0", qs(initialFirmwareText(m_trainer)), "0"};
    emit valuesChanged();
    m_parts.callbacks._infoPageLoad = kPresent;
    // The slots are emptied when the screen hides; the guard covers a call on the way out.
    std::weak_ptr<const void> alive = lifetime();
    m_parts.callbacks.BLEver_back = [this, alive](int row, const std::string& text) {
        if (alive.lock()) versionBack(row, text);
    };
    m_parts.callbacks.DFU_back = [this, alive](const std::string& result) {
        if (alive.lock()) updateBack(result);
    };
}

void DeviceInfo::didShow() {
    const DeviceLinkState& s = m_parts.links;
    m_packaged = qs(packagedFirmwareText(s.powFw, s.cycFw, versionContext()));
    emit packagedFirmwareChanged();
    // The k-th firing asks for field k; the requests end with the screen.
    auto asked = std::make_shared<int>(0);
    // The count lives behind a shared pointer so that it carries over from one firing to the next.
    // It is raised before use, so the four firings ask for fields 1, 2, 3 and 4.
    rt().timers().after(
        kVersionRequestMs, [this, asked] { commands().send_to_BLEver(++*asked); }, kVersionRequests,
        lifetime());
}

// The request timer needs no stop here because it was started with the screen's lifetime; the
// slots belong to the shared state record and have to be emptied by hand.
void DeviceInfo::didHide() {
    CallbackSlots& s = m_parts.callbacks;
    s._infoPageLoad = kAbsent;
    s.BLEver_back = {};
    s.DFU_back = {};
}

// Made afresh for every use, so a reply is read against the link state at the moment it arrives,
// not the one at the time of asking.
VersionContext DeviceInfo::versionContext() const {
    return {m_parts.links._nowCheckingDevice, m_parts.links._otherFW,
            m_parts.links._vantorinSingle == 1, m_parts.nav.nowMenu == kTrainerSide};
}

void DeviceInfo::versionBack(int row, const std::string& text) {
    std::string shown = text;
    // Firmware and hardware replies are translated for the device at hand, name and maker are
    // shown as received. Any other row returns before the array is touched, which keeps the index
    // below within 0 to 3.
    if (row == 3) {
        shown = firmwareText(text, versionContext());
    } else if (row == 4) {
        shown = hardwareText(text, versionContext());
    } else if (row != 1 && row != 2) {
        return;
    }
    m_rows[static_cast<std::size_t>(row - 1)] = qs(shown);
    emit valuesChanged();
}

void DeviceInfo::updateBack(const std::string& result) {
    const char* key = result == "0" ? "_FAILED" : result == "1" ? "_SUCCESSFULLY" : nullptr;
    // An unknown result leaves the earlier status standing and sends no signal.
    if (!key) return;
    m_status = texts().value(key).toString();
    emit updateStatusChanged();
}

void DeviceInfo::openCalibration() {
    rt().scenes().gotoScene(m_trainer ? scene::spindown : scene::calibration);
}

void DeviceInfo::updateFirmware() {
    // The ride is checked before the device, so during a ride, paused ones included, the rider is
    // told to stop first whatever is linked.
    if (m_parts.ride._playing != Playing::Stopped) return message("STOP_RIDE_FIRST");
    switch (firmwareOffer(m_parts.links, m_trainer ? kTrainerSide : kPowerMeterSide)) {
        case FirmwareOffer::NoDevice:
            return message("NO_DEVICE_CONNECTED");
        case FirmwareOffer::NoPackage:
            return message("NO_FIRMWARE_PACKAGE");
        case FirmwareOffer::Latest:
            return message("LATEST_FIRMWARE");
        case FirmwareOffer::Update:
            break;
    }
    // The host drops every link for the transfer: the trainer asks first, the crank after the
    // rider has turned it awake.
    Commands& commands = this->commands();
    // Captures the command object and not the screen, so the answer does not depend on this screen
    // still being there. Only button 1 starts the transfer; any other answer leaves the links
    // alone.
    const auto start = [&commands](int button) {
        if (button == 1) startUpdate(commands);
    };
    if (m_trainer) {
        rt().alerts().show({shownText("MESSAGE"),
                            shownText("UPDATE_TRAINER_FIRMWARE"),
                            {shownText("OK"), shownText("CANCEL")},
                            start});
    } else {
        rt().alerts().show(
            {shownText("MESSAGE"), shownText("_FULLY_ROTATE"), {shownText("OK")}, start});
    }
}

void DeviceInfo::showValue(int row) {
    static constexpr std::array<const char*, 5> kTitles{
        "_APP_VERSION", "_DEVICE_NAME", "_MANU_FACTURER", "_FIRMWARE_VERSION", "_HARDWARE_VERSION"};
    // The row comes from the view, so it is checked before it indexes anything. Titles count from
    // the app version but the device rows do not: row 3 takes title 3, the firmware version, and
    // its value from index 2.
    if (row < 0 || row >= static_cast<int>(kTitles.size())) return;
    const QString value = row == 0 ? m_appVersion : m_rows[static_cast<std::size_t>(row - 1)];
    rt().alerts().show({shownText(kTitles[static_cast<std::size_t>(row)]),
                        value.toStdString(),
                        {shownText("OK")},
                        {}});
}

void DeviceInfo::message(const char* key) {
    rt().alerts().show({shownText("MESSAGE"), shownText(key), {shownText("OK")}, {}});
}

void DeviceInfo::openCopyright() {
    rt().scenes().gotoScene(scene::copyright);
}

void DeviceInfo::goBack() {
    rt().scenes().gotoScene(sideDashboard(m_parts.nav));
}

void DeviceInfo::openLanguage() {
    rt().scenes().gotoScene(scene::languagePick);
}

void DeviceInfo::openUserInfo() {
    rt().scenes().gotoScene(scene::profile);
}

}  // namespace sw
