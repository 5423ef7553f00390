// The sensor connection screen: the devices a scan finds, with the connected ones first.
// Choosing a found device connects it (one device per type code, a 12 s time-out); choosing a
// connected one offers to disconnect it. The back control returns to the side in use.
#pragma once

#include <QString>

#include "core/sceneids.h"
#include "runtime/tweens.h"
#include "screens/devicerows.h"
#include "screens/scenecontroller.h"

namespace sw {

// Bars lit at full opacity for a signal strength in dBm (the others are dimmed).
int signalBars(double strength);

class BlueConnect : public sw::SceneController {
    Q_OBJECT
    // The rows in display order: name, strength, connected, bars.
    Q_PROPERTY(QAbstractItemModel* rows READ rowModel CONSTANT)
    // The row under the finger, counted from 1; 0 for none.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)
    Q_PROPERTY(bool dialogShown READ dialogShown NOTIFY dialogChanged)
    Q_PROPERTY(double dialogOpacity READ dialogOpacity NOTIFY dialogChanged)

public:
    static constexpr double kConnectTimeoutMs = 12000;
    static constexpr int kScanSeconds = 5;

    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : nav(s), links(s), scan(s), display(s), callbacks(s) {}
        Navigation& nav;
        DeviceLinkState& links;
        ScanState& scan;
        DisplayObjects& display;
        CallbackSlots& callbacks;
    };

    BlueConnect(AppContext& app, Parts parts)
        : SceneController(app, scene::blueConnect, "BlueConnect"), m_parts(parts) {}

    void create() override;
    void didShow() override;
    void didHide() override;

    DeviceRows* rowModel() { return &m_rows; }
    const std::vector<DeviceRow>& rows() const { return m_rows.items(); }
    int selectedRow() const { return m_selected; }
    bool dialogShown() const { return m_dialogShown; }
    double dialogOpacity() const { return m_dialogOpacity; }
    const std::string& tempID() const { return m_tempID; }

    // A touch began on a row (from 1).
    Q_INVOKABLE void pressRow(int row);
    // The list moved under the finger, or the touch was taken away.
    Q_INVOKABLE void clearSelection();
    // The touch ended: acts on the selected row, if any.
    Q_INVOKABLE void releaseRow();
    Q_INVOKABLE void confirmDisconnect();
    Q_INVOKABLE void cancelDisconnect();
    Q_INVOKABLE void goBack();
    // Not while the disconnect dialog (or its fading) covers the Back tab.
    void backKey() override {
        if (m_dialogOpacity <= 0) goBack();
    }

signals:
    // After every refresh of the rows, once the model has told its views.
    void rowsReplaced();
    void selectedRowChanged();
    void dialogChanged();

private:
    Parts m_parts;
    // Fills the four scan lists: the scan result (when `withScan`) without hidden names, then
    // each connected slot put first.
    void fillLists(bool withScan);
    void rebuildRows();
    void listBack();
    void setSelected(int row);
    void showDialog(bool shown);
    void startConnecting(const std::string& uid);
    void endWaiting();

    DeviceRows m_rows;
    int m_selected = 0;
    std::string m_selectedUid;
    std::string m_tempID;
    bool m_dialogShown = false;
    double m_dialogOpacity = 0;
    TweenId m_dialogFade = 0;
};

}  // namespace sw
