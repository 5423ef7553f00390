// The power-meter dashboards `mainMenu` (three pages: overview, pedal power, live values) and
// `mainMenu_single` (two pages: overview, live values without the pedal balance). One
// controller serves both, told apart by its variant. A dashboard is built once and kept: its
// frame listener takes the live values for the whole run, also while other screens are
// shown, so it formats and announces a value only when it changed and only while its page is
// on screen (one signal per value); a page that comes into view gets what changed meanwhile.
#pragma once

#include <QString>
#include <QVariantList>
#include <array>

#include "core/sceneids.h"
#include "core/state.h"
#include "runtime/framelisteners.h"
#include "runtime/timers.h"
#include "runtime/tweens.h"
#include "screens/dashboardoverview.h"
#include "screens/ridecontrols.h"
#include "screens/scenecontroller.h"
#include "screens/shownfigure.h"
#include "screens/shownunits.h"

namespace sw {

struct DashboardVariant {
    const char* scene;  // also what `nowPage` is set to when shown
    int pages;
    bool pedalPage;  // the pies, bars and power of the pedal-power page
    bool balance;    // the pedal balance of the live-values page
};

inline constexpr DashboardVariant kDualDashboard{scene::mainMenu, 3, true, true};
inline constexpr DashboardVariant kSingleDashboard{scene::mainMenu_single, 2, false, false};

// Lit segments (0..33) of a balance bar for a side's share: segment k when 3k < share.
int litSegments(double share);

class PowerDashboard : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(bool pedalPage READ pedalPage CONSTANT)
    Q_PROPERTY(bool balanceShown READ balanceShown CONSTANT)
    Q_PROPERTY(sw::RideControls* ride READ ride CONSTANT)
    Q_PROPERTY(sw::DashboardOverview* overview READ overview CONSTANT)

    Q_PROPERTY(int currentPage READ currentPage NOTIFY pageChanged)
    Q_PROPERTY(int dotPage READ dotPage NOTIFY pageChanged)
    Q_PROPERTY(double pageOffset READ pageOffset NOTIFY offsetChanged)
    // The pages on screen, bit 0 for page 1: none while another scene is shown, two while
    // the strip scrolls between them.
    Q_PROPERTY(int shownPages READ shownPages NOTIFY shownPagesChanged)
    // What a screen reader says for the strip: which page of how many is shown.
    Q_PROPERTY(QString pageName READ pageName NOTIFY pageNameChanged)

    // The live-values page.
    Q_PROPERTY(QString cadence READ cadence NOTIFY cadenceChanged)
    Q_PROPERTY(QString heartRate READ heartRate NOTIFY heartRateChanged)
    Q_PROPERTY(QString power READ power NOTIFY powerChanged)
    Q_PROPERTY(QString workoutTime READ workoutTime NOTIFY workoutTimeChanged)
    Q_PROPERTY(QString speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(QString speedUnit READ speedUnit NOTIFY unitsChanged)
    Q_PROPERTY(QString leftPercent READ leftPercent NOTIFY leftPercentChanged)
    Q_PROPERTY(QString rightPercent READ rightPercent NOTIFY rightPercentChanged)
    // Where the pointer hangs, as a share of the balance bar's drawn width from its middle:
    // -0.5 left end, 0 middle, 0.5 right end.
    Q_PROPERTY(double pointerShift READ pointerShift NOTIFY pointerShiftChanged)

    // The pedal-power page: its own copies of power and the shares, so that each page is
    // told only about itself.
    Q_PROPERTY(QString cadenceRpm READ cadenceRpm NOTIFY cadenceRpmChanged)
    Q_PROPERTY(QString piePower READ piePower NOTIFY piePowerChanged)
    Q_PROPERTY(QString leftWatts READ leftWatts NOTIFY leftWattsChanged)
    Q_PROPERTY(QString rightWatts READ rightWatts NOTIFY rightWattsChanged)
    Q_PROPERTY(QString pieLeftPercent READ pieLeftPercent NOTIFY pieLeftPercentChanged)
    Q_PROPERTY(QString pieRightPercent READ pieRightPercent NOTIFY pieRightPercentChanged)
    Q_PROPERTY(int leftLit READ leftLit NOTIFY leftLitChanged)
    Q_PROPERTY(int rightLit READ rightLit NOTIFY rightLitChanged)
    // Twelve sectors each, sector 1 first: {color, rings: [ring 1 .. ring 4 visible]}.
    Q_PROPERTY(QVariantList leftPie READ leftPie NOTIFY leftPieChanged)
    Q_PROPERTY(QVariantList rightPie READ rightPie NOTIFY rightPieChanged)

public:
    static constexpr double kScrollMs = 200;
    static constexpr double kBatteryAdviceMs = 1000;

    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s)
            : nav(s), screen(s), ride(s), live(s), overview(s), callbacks(s), settings(s) {}
        Navigation& nav;
        const ScreenMetrics& screen;
        const RideState& ride;
        const LiveSlots& live;
        const OverviewSlots& overview;
        CallbackSlots& callbacks;
        const SettingsState& settings;
    };

    PowerDashboard(AppContext& app, Parts parts, const DashboardVariant& variant);
    ~PowerDashboard() override;

    bool persists() const override { return true; }
    void create() override;
    void didShow() override;
    void didHide() override;

    int pageCount() const { return m_variant.pages; }
    bool pedalPage() const { return m_variant.pedalPage; }
    bool balanceShown() const { return m_variant.balance; }
    RideControls* ride() { return &m_ride; }
    DashboardOverview* overview() { return &m_overview; }

    int currentPage() const { return m_page; }
    int dotPage() const { return m_dot; }
    double pageOffset() const { return m_offset; }
    int shownPages() const { return m_shownPages; }
    QString pageName() const;

    QString cadence() const { return m_cadence.text(); }
    QString heartRate() const { return m_heartRate.text(); }
    QString power() const { return m_power.text(); }
    QString workoutTime() const { return m_workoutTime.text(); }
    QString speed() const { return m_speed.text(); }
    QString speedUnit() const { return m_units.speedUnit(); }
    QString leftPercent() const { return m_leftPercent.text(); }
    QString rightPercent() const { return m_rightPercent.text(); }
    double pointerShift() const { return m_pointerShift.number(); }

    QString cadenceRpm() const { return m_cadenceRpm.text(); }
    QString piePower() const { return m_piePower.text(); }
    QString leftWatts() const { return m_leftWatts.text(); }
    QString rightWatts() const { return m_rightWatts.text(); }
    QString pieLeftPercent() const { return m_pieLeftPercent.text(); }
    QString pieRightPercent() const { return m_pieRightPercent.text(); }
    int leftLit() const { return static_cast<int>(m_leftLit.number()); }
    int rightLit() const { return static_cast<int>(m_rightLit.number()); }
    QVariantList leftPie() const;
    QVariantList rightPie() const;

    // The pie setter: `right` colours the right pie, `left` the left one.
    void setPies(const PieLevels& right, const PieLevels& left);

    // Touches of the page strip, x in the strip's own units.
    Q_INVOKABLE void touchBegan(double x);
    Q_INVOKABLE void touchMoved(double x);
    Q_INVOKABLE void touchEnded(double x);
    // The system took the touch away: the strip snaps back.
    Q_INVOKABLE void touchCanceled();
    // An arrow key on the focused strip: a swipe `pages` pages on (back when negative).
    Q_INVOKABLE void pageKey(int pages);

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
    void pageNameChanged();
    void offsetChanged();
    void shownPagesChanged();
    void unitsChanged();
    void cadenceChanged();
    void heartRateChanged();
    void powerChanged();
    void workoutTimeChanged();
    void speedChanged();
    void leftPercentChanged();
    void rightPercentChanged();
    void pointerShiftChanged();
    void cadenceRpmChanged();
    void piePowerChanged();
    void leftWattsChanged();
    void rightWattsChanged();
    void pieLeftPercentChanged();
    void pieRightPercentChanged();
    void leftLitChanged();
    void rightLitChanged();
    void leftPieChanged();
    void rightPieChanged();

private:
    Parts m_parts;
    enum class Page { Pedal, Live };
    struct ShownValue;
    static const ShownValue kShownValues[];

    // Levels of the pies (right, then left) as last set, and their pictures as last drawn.
    struct Pies {
        std::array<PieLevels, 2> levels{};
        bool set = false;
        bool stale = false;
        std::array<QVariantList, 2> pictures;
    };

    void enterFrame();
    // This dashboard's pie setter goes into `piePower_back` when built and when shown.
    void takePieSlot();
    void setTotal();
    void setMenuTab();
    void awaitBatteryAdvice();
    void setMenuText();
    void scrollToPage();
    void settle();
    void setOffset(double offset);
    int pageBit(Page page) const;
    // Works out which pages are on screen and publishes what changed on those that are.
    void updateShownPages();
    void publish();
    void settlePies() const;

    DashboardVariant m_variant;
    RideControls m_ride;
    DashboardOverview m_overview;
    ListenerId m_listener = 0;
    // The battery advice: due a second after a showing, given once (the dashboard lives as
    // long as the run).
    TimerId m_advice = 0;
    bool m_adviceGiven = false;
    std::string m_scrollTag;

    int m_page = 1;
    int m_dot = 1;
    double m_offset = 0;
    double m_touchStartX = 0;
    double m_touchBaseOffset = 0;
    bool m_touching = false;

    bool m_onScreen = false;
    int m_shownPages = 0;

    ShownFigure m_cadence, m_heartRate, m_power, m_workoutTime, m_speed;
    ShownFigure m_leftPercent, m_rightPercent, m_pointerShift;
    ShownFigure m_cadenceRpm, m_piePower, m_leftWatts, m_rightWatts;
    ShownFigure m_pieLeftPercent, m_pieRightPercent, m_leftLit, m_rightLit;
    ShownUnits m_units;
    double m_leftShare = 50, m_rightShare = 50;

    mutable Pies m_pies;
};

}  // namespace sw
