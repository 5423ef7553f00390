#include "screens/powerdashboard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "core/overview.h"
#include "core/sceneids.h"
#include "core/settingsfields.h"

namespace sw {

namespace {

QString percentText(double share) {
    return qs(formatNumber(std::floor(share))) + "%";
}
QString rpmText(double cadence) {
    return numberText(cadence) + " rpm";
}

struct LevelLook {
    const char* color;          // red, green, blue
    std::array<bool, 4> rings;  // ring 1 (full radius) .. ring 4 (smallest)
};

// Pie level 0..5: its colour and the rings shown; one sector's rings share the colour, so
// the largest ring shown gives the wedge's radius.
const std::array<LevelLook, 6> kLevels = {{
    {"#c80000", {false, false, true, false}},
    {"#dc5050", {false, false, false, true}},
    {"#3c65af", {false, false, false, true}},
    {"#31509f", {false, false, true, true}},
    {"#1d3e89", {false, true, true, true}},
    {"#163273", {true, true, true, true}},
}};

QVariantMap sectorLook(const QString& color, const std::array<bool, 4>& rings) {
    return {{"color", color}, {"rings", QVariantList(rings.begin(), rings.end())}};
}

QVariantList piePicture(const PieLevels& levels) {
    QVariantList sectors;
    sectors.reserve(12);
    for (int level : levels) {
        const LevelLook& look = kLevels[static_cast<std::size_t>(std::clamp(level, 0, 5))];
        sectors.push_back(sectorLook(QString::fromLatin1(look.color), look.rings));
    }
    return sectors;
}

// Before the first levels arrive every ring is white and shown.
std::array<QVariantList, 2> whitePies() {
    const QVariantList pie(12, sectorLook("#ffffff", {true, true, true, true}));
    return {pie, pie};
}

}  // namespace

int litSegments(double share) {
    if (!(share > 3)) return 0;
    // 3k < share for k = 1 .. ceil(share / 3) - 1.
    return static_cast<int>(std::min(33.0, std::ceil(share / 3) - 1));
}

// Each value the frame listener keeps, the page it stands on and the signal that tells it.
struct PowerDashboard::ShownValue {
    ShownFigure PowerDashboard::*figure;
    Page page;
    void (PowerDashboard::*changed)();
};

const PowerDashboard::ShownValue PowerDashboard::kShownValues[] = {
    {&PowerDashboard::m_cadence, Page::Live, &PowerDashboard::cadenceChanged},
    {&PowerDashboard::m_heartRate, Page::Live, &PowerDashboard::heartRateChanged},
    {&PowerDashboard::m_power, Page::Live, &PowerDashboard::powerChanged},
    {&PowerDashboard::m_workoutTime, Page::Live, &PowerDashboard::workoutTimeChanged},
    {&PowerDashboard::m_speed, Page::Live, &PowerDashboard::speedChanged},
    {&PowerDashboard::m_leftPercent, Page::Live, &PowerDashboard::leftPercentChanged},
    {&PowerDashboard::m_rightPercent, Page::Live, &PowerDashboard::rightPercentChanged},
    {&PowerDashboard::m_pointerShift, Page::Live, &PowerDashboard::pointerShiftChanged},
    {&PowerDashboard::m_cadenceRpm, Page::Pedal, &PowerDashboard::cadenceRpmChanged},
    {&PowerDashboard::m_piePower, Page::Pedal, &PowerDashboard::piePowerChanged},
    {&PowerDashboard::m_leftWatts, Page::Pedal, &PowerDashboard::leftWattsChanged},
    {&PowerDashboard::m_rightWatts, Page::Pedal, &PowerDashboard::rightWattsChanged},
    {&PowerDashboard::m_pieLeftPercent, Page::Pedal, &PowerDashboard::pieLeftPercentChanged},
    {&PowerDashboard::m_pieRightPercent, Page::Pedal, &PowerDashboard::pieRightPercentChanged},
    {&PowerDashboard::m_leftLit, Page::Pedal, &PowerDashboard::leftLitChanged},
    {&PowerDashboard::m_rightLit, Page::Pedal, &PowerDashboard::rightLitChanged},
};

PowerDashboard::PowerDashboard(AppContext& app, Parts parts, const DashboardVariant& variant)
    : SceneController(app, variant.scene, "PowerDashboard"),
      m_parts(parts),
      m_variant(variant),
      m_ride(app, parts.ride, RideKind::PowerMeter, this),
      m_scrollTag(std::string("pageScroll.") + variant.scene),
      m_cadence(numberText),
      m_heartRate(numberText),
      m_power(numberText),
      m_workoutTime(clockText),
      m_speed(numberText),
      m_leftPercent(percentText),
      m_rightPercent(percentText),
      m_cadenceRpm(rpmText),
      m_piePower(numberText),
      m_leftWatts(numberText),
      m_rightWatts(numberText),
      m_pieLeftPercent(percentText),
      m_pieRightPercent(percentText) {
    m_pies.pictures = whitePies();
    connect(this, &PowerDashboard::pageChanged, this, &PowerDashboard::pageNameChanged);
    connect(this, &SceneController::textsChanged, this, &PowerDashboard::pageNameChanged);
}

QString PowerDashboard::pageName() const {
    return texts().value("PAGE").toString().arg(m_page).arg(m_variant.pages);
}

PowerDashboard::~PowerDashboard() {
    // The state record may already be gone when the runtime tears the scenes down; the
    // frame listeners are not.
    rt().frames().remove(m_listener);
}

void PowerDashboard::create() {
    m_parts.nav.nowMenu = kPowerMeterSide;
    m_dot = 1;
    m_leftShare = m_parts.ride._balance;
    m_rightShare = 100 - m_parts.ride._balance;
    m_listener = rt().frames().add([this] { enterFrame(); });
    takePieSlot();
    m_ride.tabSet(TabBar::Navigation);
    setTotal();
    if (SettingsView(m_parts.settings.decoded).firstOpen()) rt().scenes().gotoScene(scene::profile);
}

void PowerDashboard::awaitBatteryAdvice() {
    // A second on the dashboard itself: not over the profile of a first run, and not over
    // a screen the rider went on to before it came.
    if (m_adviceGiven || m_advice != 0 || SettingsView(m_parts.settings.decoded).firstOpen())
        return;
    m_advice = rt().timers().after(
        kBatteryAdviceMs,
        [this] {
            m_advice = 0;
            m_adviceGiven = true;
            rt().alerts().show({text("_IOS_message_11").toStdString(),
                                text("_IOS_message_1").toStdString(),
                                {"OK"},
                                {}});
        },
        1, lifetime());
}

void PowerDashboard::didShow() {
    Navigation& s = m_parts.nav;
    m_onScreen = true;
    updateShownPages();
    s.nowPage = m_variant.scene;
    s.nowMenu = kPowerMeterSide;
    takePieSlot();
    setTotal();
    setMenuTab();
    setMenuText();
    commands().send_to_modeSwitch(kPowerMeterSide);
    awaitBatteryAdvice();
}

void PowerDashboard::didHide() {
    // The dashboard is kept while hidden, and so would an open end-of-ride dialog be: the core
    // can switch dashboards under it, and the rider would meet it again on the way back.
    m_ride.cancelEnd();
    // The advice waits for the next showing.
    if (m_advice != 0) rt().timers().cancel(m_advice);
    m_advice = 0;
    m_onScreen = false;
    updateShownPages();
}

void PowerDashboard::takePieSlot() {
    m_parts.callbacks.piePower_back = [this](const PieLevels& right, const PieLevels& left) {
        setPies(right, left);
    };
}

void PowerDashboard::setTotal() {
    core().setTotal();
    m_overview.show(m_parts.overview, m_parts.settings, text("_WATT"));
}

void PowerDashboard::setMenuTab() {
    // A resumed ride opens on the live page, where its controls are.
    m_page = std::exchange(m_parts.nav.openOnLivePage, false) ? m_variant.pages : 1;
    m_dot = m_page;
    emit pageChanged();
    m_ride.tabSet(m_page == 1 ? TabBar::Navigation : TabBar::Ride);
    scrollToPage();
}

void PowerDashboard::setMenuText() {
    setTexts({"_DO_YOU_WANT_TO_END_THIS_TRIP", "_BIKING", "_SUMMARY_OVERVIEW_4_WEEKS", "_WORKOUTS",
              "_DISTANCE", "_TIME", "_WATT", "_AVG_POWER", "_LEFT", "_RIGHT", "_POWER", "_CADENCE",
              "_HEART_RATE", "_WORKOUT_TIME", "_SPEED", "_PEDAL_BALANCE", "_BLUETOOTH",
              "_HISTORY_RECORD", "_PARAMETER"});
    m_ride.setDialogTitle(text("_DO_YOU_WANT_TO_END_THIS_TRIP"));
    emit textsChanged();
}

void PowerDashboard::setOffset(double offset) {
    if (offset == m_offset) return;
    m_offset = offset;
    emit offsetChanged();
    updateShownPages();
}

int PowerDashboard::pageBit(Page page) const {
    return 1 << (page == Page::Pedal ? 1 : m_variant.pages - 1);
}

void PowerDashboard::updateShownPages() {
    int shown = 0;
    if (m_onScreen) {
        // Page p spans [W (p - 1), W p) of the strip, moved by the offset.
        const double w = m_parts.screen.W;
        for (int p = 1; p <= m_variant.pages; ++p) {
            const double left = w * (p - 1) + m_offset;
            if (left < w && left + w > 0) shown |= 1 << (p - 1);
        }
    }
    if (shown == m_shownPages) return;
    m_shownPages = shown;
    emit shownPagesChanged();
    publish();
}

void PowerDashboard::publish() {
    for (const ShownValue& value : kShownValues) {
        const ShownFigure& figure = this->*value.figure;
        if (!(m_shownPages & pageBit(value.page)) || !figure.stale()) continue;
        figure.settle();
        emit(this->*value.changed)();
    }
    if (m_pies.stale && (m_shownPages & pageBit(Page::Pedal))) {
        const auto before = m_pies.pictures;
        settlePies();
        if (m_pies.pictures[0] != before[0]) emit rightPieChanged();
        if (m_pies.pictures[1] != before[1]) emit leftPieChanged();
    }
}

void PowerDashboard::scrollToPage() {
    rt().tweens().cancelTag(m_scrollTag);
    TweenSpec spec;
    spec.from = m_offset;
    spec.to = -m_parts.screen.W * (m_page - 1);
    spec.durationMs = kScrollMs;
    spec.easing = Easing::OutCubic;
    spec.tag = m_scrollTag;
    spec.apply = [this](double x) { setOffset(x); };
    spec.onComplete = [this] { settle(); };
    rt().tweens().start(withOwner(std::move(spec), lifetime()));
}

void PowerDashboard::settle() {
    if (m_dot != m_page) {
        m_dot = m_page;
        emit pageChanged();
    }
    m_ride.tabSet(m_page == 1 ? TabBar::Navigation : TabBar::Ride);
}

void PowerDashboard::touchBegan(double x) {
    // A finger that catches the strip mid-scroll holds it where it is.
    rt().tweens().cancelTag(m_scrollTag);
    m_touching = true;
    m_touchStartX = x;
    m_touchBaseOffset = m_offset;
}

void PowerDashboard::touchMoved(double x) {
    if (!m_touching) return;
    // The strip follows the finger, at half the pace beyond its first and last page.
    const double lowest = -m_parts.screen.W * (m_variant.pages - 1);
    double offset = m_touchBaseOffset + (x - m_touchStartX);
    if (offset > 0) offset /= 2;
    if (offset < lowest) offset = lowest + (offset - lowest) / 2;
    setOffset(offset);
}

void PowerDashboard::touchEnded(double x) {
    if (!m_touching) return;
    m_touching = false;
    const double moved = x - m_touchStartX;
    const double threshold = m_parts.screen.W / 10;
    int page = m_page;
    if (moved < -threshold && page < m_variant.pages) {
        ++page;
    } else if (moved > threshold && page > 1) {
        --page;
    }
    if (page != m_page) {
        m_page = page;
        emit pageChanged();
    }
    scrollToPage();
}

void PowerDashboard::touchCanceled() {
    if (!m_touching) return;
    m_touching = false;
    scrollToPage();
}

void PowerDashboard::pageKey(int pages) {
    // Each page a swipe past the threshold, as a finger would make it.
    const double swipe = m_parts.screen.W / 5;
    for (int i = 0; i < std::abs(pages); ++i) {
        touchBegan(m_parts.screen.W / 2);
        touchEnded(m_parts.screen.W / 2 - (pages > 0 ? swipe : -swipe));
    }
}

void PowerDashboard::goBack() {
    rt().scenes().gotoScene(scene::titleMenu);
}
void PowerDashboard::openBluetooth() {
    rt().scenes().gotoScene(scene::blueConnect);
}
void PowerDashboard::openHistory() {
    rt().scenes().gotoScene(scene::recode);
}
void PowerDashboard::openParameter() {
    rt().scenes().gotoScene(scene::info);
}

void PowerDashboard::setPies(const PieLevels& right, const PieLevels& left) {
    if (m_pies.set && m_pies.levels[0] == right && m_pies.levels[1] == left) return;
    m_pies.levels = {right, left};
    m_pies.set = true;
    m_pies.stale = true;
    publish();
}

void PowerDashboard::settlePies() const {
    if (!m_pies.stale) return;
    m_pies.stale = false;
    for (std::size_t i = 0; i < 2; ++i) m_pies.pictures[i] = piePicture(m_pies.levels[i]);
}

QVariantList PowerDashboard::rightPie() const {
    settlePies();
    return m_pies.pictures[0];
}
QVariantList PowerDashboard::leftPie() const {
    settlePies();
    return m_pies.pictures[1];
}

void PowerDashboard::enterFrame() {
    // The core has settled the live slots for this frame (settleLiveSlots).
    const LiveSlots& live = m_parts.live;
    const bool units = m_units.update(m_parts.settings.decoded, m_speed);

    m_cadence.take(live.liveCadence);
    m_cadenceRpm.take(live.liveCadence);
    m_heartRate.take(live.liveHeartRate);
    m_power.take(live.livePower);
    m_piePower.take(live.livePower);
    m_workoutTime.take(live.workoutSeconds);
    m_speed.take(m_units.miles() ? inMiles(live.liveSpeed) : live.liveSpeed);

    // The balance: the shares of the previous frame place the watts, percents and pointer;
    // the bars take this frame's.
    if (m_variant.pedalPage || m_variant.balance) {
        const double rightWatts = std::floor(m_rightShare * live.livePower / 100);
        m_rightWatts.take(rightWatts);
        m_leftWatts.take(live.livePower - rightWatts);
        for (ShownFigure* f : {&m_leftPercent, &m_pieLeftPercent}) f->take(m_leftShare);
        for (ShownFigure* f : {&m_rightPercent, &m_pieRightPercent}) f->take(m_rightShare);
        m_pointerShift.take(0.5 - 0.01 * m_leftShare);
    }
    m_leftShare = m_parts.ride._balance;
    m_rightShare = 100 - m_parts.ride._balance;
    if (m_variant.pedalPage) {
        m_leftLit.take(litSegments(m_leftShare));
        m_rightLit.take(litSegments(m_rightShare));
    }

    publish();
    if (units) emit unitsChanged();
}

}  // namespace sw
