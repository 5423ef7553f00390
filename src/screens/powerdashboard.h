// The power-meter dashboards `mainMenu` (three pages: overview, pedal power, live values) and
// `mainMenu_single` (two pages: overview, live values without the pedal balance). One
// controller serves both, told apart by its variant. A dashboard is built once and kept: its
// frame listener refreshes the live values for the whole run, also while other screens are
// shown, so it recomputes a text only when its number changed and tells the view only what
// changed.
#pragma once

#include <QString>
#include <QVariantList>
#include <array>

#include "core/state.h"
#include "runtime/framelisteners.h"
#include "runtime/tweens.h"
#include "screens/ridecontrols.h"
#include "screens/scenecontroller.h"

namespace sw {

struct DashboardVariant {
    const char* scene;  // also what `nowPage` is set to when shown
    int pages;
    bool pedalPage;  // the pies, bars and power of the pedal-power page
    bool balance;    // the pedal balance of the live-values page
};

inline constexpr DashboardVariant kDualDashboard{"mainMenu", 3, true, true};
inline constexpr DashboardVariant kSingleDashboard{"mainMenu_single", 2, false, false};

// Lit segments (0..33) of a balance bar for a side's share: segment k when 3k < share.
int litSegments(double share);

class PowerDashboard : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(bool pedalPage READ pedalPage CONSTANT)
    Q_PROPERTY(bool balanceShown READ balanceShown CONSTANT)
    Q_PROPERTY(sw::RideControls* ride READ ride CONSTANT)

    Q_PROPERTY(int currentPage READ currentPage NOTIFY pageChanged)
    Q_PROPERTY(int dotPage READ dotPage NOTIFY pageChanged)
    Q_PROPERTY(double pageOffset READ pageOffset NOTIFY offsetChanged)

    Q_PROPERTY(QString workouts READ workouts NOTIFY overviewChanged)
    Q_PROPERTY(QString distance READ distance NOTIFY overviewChanged)
    Q_PROPERTY(QString totalTime READ totalTime NOTIFY overviewChanged)
    Q_PROPERTY(QString avgPower READ avgPower NOTIFY overviewChanged)
    Q_PROPERTY(QString avgPowerUnit READ avgPowerUnit NOTIFY textsChanged)

    Q_PROPERTY(QString cadence READ cadence NOTIFY liveChanged)
    Q_PROPERTY(QString cadenceRpm READ cadenceRpm NOTIFY liveChanged)
    Q_PROPERTY(QString heartRate READ heartRate NOTIFY liveChanged)
    Q_PROPERTY(QString power READ power NOTIFY liveChanged)
    Q_PROPERTY(QString workoutTime READ workoutTime NOTIFY liveChanged)
    Q_PROPERTY(QString speed READ speed NOTIFY liveChanged)
    Q_PROPERTY(QString speedUnit READ speedUnit NOTIFY unitsChanged)
    Q_PROPERTY(QString distanceUnit READ distanceUnit NOTIFY unitsChanged)

    Q_PROPERTY(QString leftWatts READ leftWatts NOTIFY balanceChanged)
    Q_PROPERTY(QString rightWatts READ rightWatts NOTIFY balanceChanged)
    Q_PROPERTY(QString leftPercent READ leftPercent NOTIFY balanceChanged)
    Q_PROPERTY(QString rightPercent READ rightPercent NOTIFY balanceChanged)
    // Where the pointer hangs, as a share of the balance bar's drawn width from its middle:
    // -0.5 left end, 0 middle, 0.5 right end.
    Q_PROPERTY(double pointerShift READ pointerShift NOTIFY balanceChanged)
    Q_PROPERTY(int leftLit READ leftLit NOTIFY balanceChanged)
    Q_PROPERTY(int rightLit READ rightLit NOTIFY balanceChanged)

    // Twelve sectors each, sector 1 first: {color, rings: [ring 1 .. ring 4 visible]}.
    Q_PROPERTY(QVariantList leftPie READ leftPie NOTIFY pieChanged)
    Q_PROPERTY(QVariantList rightPie READ rightPie NOTIFY pieChanged)

public:
    static constexpr double kScrollMs = 200;
    static constexpr double kBatteryAdviceMs = 1000;

    PowerDashboard(AppContext& app, const DashboardVariant& variant);
    ~PowerDashboard() override;

    bool persists() const override { return true; }
    void create() override;
    void didShow() override;
    void didHide() override;

    int pageCount() const { return m_variant.pages; }
    bool pedalPage() const { return m_variant.pedalPage; }
    bool balanceShown() const { return m_variant.balance; }
    RideControls* ride() { return &m_ride; }

    int currentPage() const { return m_page; }
    int dotPage() const { return m_dot; }
    double pageOffset() const { return m_offset; }

    QString workouts() const { return m_workouts; }
    QString distance() const { return m_distance; }
    QString totalTime() const { return m_totalTime; }
    QString avgPower() const { return m_avgPower; }
    QString avgPowerUnit() const { return m_avgPowerUnit; }

    QString cadence() const { return m_live.cadence.text; }
    QString cadenceRpm() const { return m_cadenceRpm; }
    QString heartRate() const { return m_live.heartRate.text; }
    QString power() const { return m_live.power.text; }
    QString workoutTime() const { return m_live.workoutTime.text; }
    QString speed() const { return m_live.speed.text; }
    QString speedUnit() const { return m_miles ? "  mph" : "  kph"; }
    QString distanceUnit() const { return m_miles ? " mi" : " km"; }

    QString leftWatts() const { return m_balance.leftWatts.text; }
    QString rightWatts() const { return m_balance.rightWatts.text; }
    QString leftPercent() const { return m_balance.leftPercent.text; }
    QString rightPercent() const { return m_balance.rightPercent.text; }
    double pointerShift() const { return m_pointerShift; }
    int leftLit() const { return m_leftLit; }
    int rightLit() const { return m_rightLit; }

    QVariantList leftPie() const { return m_leftPie; }
    QVariantList rightPie() const { return m_rightPie; }

    // The pie setter: `right` colours the right pie, `left` the left one.
    void setPies(const PieLevels& right, const PieLevels& left);

    // Touches of the page strip, x in the strip's own units.
    Q_INVOKABLE void touchBegan(double x);
    Q_INVOKABLE void touchMoved(double x);
    Q_INVOKABLE void touchEnded(double x);
    // The system took the touch away: the strip snaps back.
    Q_INVOKABLE void touchCanceled();

    Q_INVOKABLE void goBack();
    // Not while the end-of-ride dialog covers the back icon.
    void backKey() override {
        if (!m_ride.dialogOpen()) goBack();
    }
    Q_INVOKABLE void openBluetooth();
    Q_INVOKABLE void openHistory();
    Q_INVOKABLE void openParameter();

signals:
    void pageChanged();
    void offsetChanged();
    void overviewChanged();
    void liveChanged();
    void unitsChanged();
    void balanceChanged();
    void pieChanged();

private:
    // A shown number and its text, formatted again only when the number changed.
    struct Figure {
        double value = 0;
        bool set = false;
        QString text;
        template <typename Format>
        bool update(double v, Format format) {
            if (set && v == value) return false;
            value = v;
            set = true;
            text = format(v);
            return true;
        }
    };
    struct LiveFigures {
        Figure cadence, heartRate, power, workoutTime, speed;
    };
    struct BalanceFigures {
        Figure leftWatts, rightWatts, leftPercent, rightPercent;
    };

    void enterFrame();
    // This dashboard's pie setter goes into `piePower_back` when built and when shown.
    void takePieSlot();
    void setTotal();
    void setMenuTab();
    void setMenuText();
    void scrollToPage();
    void settle();
    void setOffset(double offset);
    bool miles() const;

    DashboardVariant m_variant;
    RideControls m_ride;
    ListenerId m_listener = 0;
    std::string m_scrollTag;

    int m_page = 1;
    int m_dot = 1;
    double m_offset = 0;
    double m_touchStartX = 0;
    double m_touchBaseOffset = 0;
    bool m_touching = false;

    QString m_workouts, m_distance, m_totalTime, m_avgPower, m_avgPowerUnit;

    LiveFigures m_live;
    QString m_cadenceRpm;
    bool m_miles = false;
    bool m_unitsSet = false;

    BalanceFigures m_balance;
    double m_leftShare = 50, m_rightShare = 50;
    double m_pointerShift = 0;
    int m_leftLit = 0, m_rightLit = 0;

    QVariantList m_leftPie, m_rightPie;
};

}  // namespace sw
