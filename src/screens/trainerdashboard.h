// The trainer dashboard `mainMenu_2`, home of the smart-trainer side: the four-week overview
// of trainer rides, GO to the workout screen, the navigation tabs and the circumference
// window, where the rider picks a tyre size or, for "other", types the circumference. It is
// built afresh on every visit. While the window is open it lies over everything, so nothing
// else of the dashboard acts.
#pragma once

#include <QString>
#include <optional>

#include "core/sceneids.h"
#include "screens/dashboardoverview.h"
#include "screens/scenecontroller.h"

namespace sw {

class TrainerDashboard : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(sw::DashboardOverview* overview READ overview CONSTANT)
    Q_PROPERTY(bool windowOpen READ windowOpen NOTIFY windowChanged)
    // The entry field exists only while the window is open and "other" is the tyre.
    Q_PROPERTY(bool fieldShown READ fieldShown NOTIFY windowChanged)
    // What the entry field holds when it is created: the stored circumference.
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY windowChanged)
    Q_PROPERTY(QString tyreLabel READ tyreLabel NOTIFY tyreChanged)

public:
    static constexpr int kOtherTyre = 15;

    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : nav(s), overview(s), display(s), settings(s) {}
        Navigation& nav;
        const OverviewSlots& overview;
        DisplayObjects& display;
        SettingsState& settings;
    };

    TrainerDashboard(AppContext& app, Parts parts)
        : SceneController(app, scene::mainMenu_2, "TrainerDashboard"), m_parts(parts) {}

    void create() override;
    void didShow() override;
    void didHide() override;

    DashboardOverview* overview() { return &m_overview; }
    bool windowOpen() const { return m_windowOpen; }
    bool fieldShown() const { return m_fieldShown; }
    QString fieldText() const { return m_fieldText; }
    QString tyreLabel() const { return m_tyreLabel; }
    // What Save would store; nothing when the typed text is no number.
    std::optional<double> pendingCircumference() const { return m_pending; }

    Q_INVOKABLE void goBack();
    // Not while the circumference window's black layer covers the back icon.
    void backKey() override {
        if (!m_windowOpen) goBack();
    }
    Q_INVOKABLE void openWorkout();
    // Plans: the workout list.
    Q_INVOKABLE void openWorkouts();
    Q_INVOKABLE void openBluetooth();
    Q_INVOKABLE void openHistory();
    Q_INVOKABLE void openParameter();

    Q_INVOKABLE void openWindow();
    Q_INVOKABLE void closeWindow();
    Q_INVOKABLE void saveWindow();
    Q_INVOKABLE void chooseTyreSize();
    // The entry field's editing: every edit, and the end of editing or a submit.
    Q_INVOKABLE void fieldEdited(const QString& text);
    Q_INVOKABLE void fieldEnded();

signals:
    void windowChanged();
    void tyreChanged();

private:
    Parts m_parts;
    void setTotal2();
    // The pending circumference becomes the stored one.
    void setMenuTab();
    void setMenuText();
    // A dashboard control: acts only while the window is closed.
    void leaveFor(const char* scene);
    void hideWindow();

    DashboardOverview m_overview;
    std::optional<double> m_pending;
    bool m_windowOpen = false;
    bool m_fieldShown = false;
    QString m_fieldText;
    QString m_tyreLabel;
};

}  // namespace sw
