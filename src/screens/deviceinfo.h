// The device information screen `info`, the maintenance hub: the app's version and what the
// linked device reports about itself (asked four times, 100 ms apart, on every visit), the
// firmware the host holds for installation, the firmware update, and the ways to calibration
// (power-meter side) or spin-down (trainer side), the legal notices, the language and the
// profile. Rebuilt on every visit; replies reach it only while it is there.
#pragma once

#include <QString>
#include <array>

#include "core/sceneids.h"
#include "screens/scenecontroller.h"
#include "screens/versiontexts.h"

namespace sw {

class DeviceInfo : public sw::SceneController {
    Q_OBJECT
    // The view is made before the screen is built: everything it shows notifies.
    Q_PROPERTY(bool trainerSide READ trainerSide NOTIFY valuesChanged)
    Q_PROPERTY(QString appVersion READ appVersion NOTIFY valuesChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY valuesChanged)
    Q_PROPERTY(QString manufacturer READ manufacturer NOTIFY valuesChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion NOTIFY valuesChanged)
    Q_PROPERTY(QString hardwareVersion READ hardwareVersion NOTIFY valuesChanged)
    Q_PROPERTY(QString packagedFirmware READ packagedFirmware NOTIFY packagedFirmwareChanged)
    // Beside Firmware Update: "" until an update reports, then "Failed" or "Successfully".
    Q_PROPERTY(QString updateStatus READ updateStatus NOTIFY updateStatusChanged)

public:
    static constexpr double kVersionRequestMs = 100;
    static constexpr int kVersionRequests = 4;

    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : nav(s), links(s), ride(s), callbacks(s) {}
        const Navigation& nav;
        const DeviceLinkState& links;
        const RideState& ride;
        CallbackSlots& callbacks;
    };

    DeviceInfo(AppContext& app, Parts parts)
        : SceneController(app, scene::info, "DeviceInfo"), m_parts(parts) {}

    void create() override;
    void didShow() override;
    void didHide() override;

    bool trainerSide() const { return m_trainer; }
    QString appVersion() const { return m_appVersion; }
    QString deviceName() const { return m_rows[0]; }
    QString manufacturer() const { return m_rows[1]; }
    QString firmwareVersion() const { return m_rows[2]; }
    QString hardwareVersion() const { return m_rows[3]; }
    QString packagedFirmware() const { return m_packaged; }
    QString updateStatus() const { return m_status; }

    // The first button: calibration on the power-meter side, spin-down on the trainer's.
    Q_INVOKABLE void openCalibration();
    // Asks first, and only for a linked device older than the package, never during a ride.
    Q_INVOKABLE void updateFirmware();
    // A value too long for its row, whole in an alert: row 0 the app version, 1 to 4 the
    // device's rows.
    Q_INVOKABLE void showValue(int row);
    Q_INVOKABLE void openCopyright();
    Q_INVOKABLE void goBack();
    void backKey() override { goBack(); }
    Q_INVOKABLE void openLanguage();
    Q_INVOKABLE void openUserInfo();

signals:
    void valuesChanged();
    void packagedFirmwareChanged();
    void updateStatusChanged();

private:
    Parts m_parts;
    // `BLEver_back`: row 1 name, 2 maker, 3 firmware, 4 hardware.
    void versionBack(int row, const std::string& text);
    // `DFU_back`: "0" failed, "1" done; anything else changes nothing.
    void updateBack(const std::string& result);
    VersionContext versionContext() const;
    // An alert with one OK: the own text `key` under "Message", in the language shown.
    void message(const char* key);

    bool m_trainer = false;
    QString m_appVersion;
    std::array<QString, 4> m_rows;  // device name, manufacturer, firmware, hardware
    QString m_packaged;
    QString m_status;
};

}  // namespace sw
