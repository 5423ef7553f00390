#include "screens/powerdashboard.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/overview.h"
#include "core/settingsfields.h"

namespace sw {

namespace {

QString numberText(double x) {
    return qs(formatNumber(x));
}
QString percentText(double share) {
    return qs(formatNumber(std::floor(share))) + "%";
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
QVariantList whitePie() {
    const QVariant sector = sectorLook("#ffffff", {true, true, true, true});
    return QVariantList(12, sector);
}

}  // namespace

int litSegments(double share) {
    if (!(share > 3)) return 0;
    // 3k < share for k = 1 .. ceil(share / 3) - 1.
    return static_cast<int>(std::min(33.0, std::ceil(share / 3) - 1));
}

PowerDashboard::PowerDashboard(AppContext& app, const DashboardVariant& variant)
    : SceneController(app, variant.scene, "MainMenu"),
      m_variant(variant),
      m_ride(app, {RideKind::PowerMeter, true, "result"}, this),
      m_scrollTag(std::string("pageScroll.") + variant.scene),
      m_leftPie(whitePie()),
      m_rightPie(whitePie()) {}

PowerDashboard::~PowerDashboard() {
    // The state record may already be gone when the runtime tears the scenes down; the
    // frame listeners are not.
    rt().frames().remove(m_listener);
}

void PowerDashboard::create() {
    AppState& s = state();
    s.nowMenu = 1;
    m_dot = 1;
    m_leftShare = s._balance;
    m_rightShare = 100 - s._balance;
    m_listener = rt().frames().add([this] { enterFrame(); });
    takePieSlot();
    m_ride.tabSet(TabBar::Navigation);
    setTotal();
    if (SettingsView(s.decoded).firstOpen()) rt().scenes().gotoScene("profile");
    rt().timers().after(
        kBatteryAdviceMs,
        [this] {
            rt().alerts().show({text("_IOS_message_11").toStdString(),
                                text("_IOS_message_1").toStdString(),
                                {"OK"},
                                {}});
        },
        1, lifetime());
}

void PowerDashboard::didShow() {
    AppState& s = state();
    s.nowPage = m_variant.scene;
    s.nowMenu = 1;
    takePieSlot();
    setTotal();
    setMenuTab();
    setMenuText();
    commands().send_to_modeSwitch(1);
}

void PowerDashboard::didHide() {
    // The dashboard is kept while hidden, and so would an open end-of-ride dialog be: the core
    // can switch dashboards under it, and the rider would meet it again on the way back.
    m_ride.cancelEnd();
}

void PowerDashboard::takePieSlot() {
    state().piePower_back = [this](const PieLevels& right, const PieLevels& left) {
        setPies(right, left);
    };
}

void PowerDashboard::setTotal() {
    sw::setTotal(m_app.core);
    m_overview.show(state(), text("_WATT"));
}

void PowerDashboard::setMenuTab() {
    m_page = 1;
    m_dot = 1;
    emit pageChanged();
    m_ride.tabSet(TabBar::Navigation);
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
}

void PowerDashboard::scrollToPage() {
    rt().tweens().cancelTag(m_scrollTag);
    TweenSpec spec;
    spec.from = m_offset;
    spec.to = -state().W * (m_page - 1);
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
    const double lowest = -state().W * (m_variant.pages - 1);
    double offset = m_touchBaseOffset + (x - m_touchStartX);
    if (offset > 0) offset /= 2;
    if (offset < lowest) offset = lowest + (offset - lowest) / 2;
    setOffset(offset);
}

void PowerDashboard::touchEnded(double x) {
    if (!m_touching) return;
    m_touching = false;
    const double moved = x - m_touchStartX;
    const double threshold = state().W / 10;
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

void PowerDashboard::goBack() {
    rt().scenes().gotoScene("titleMenu");
}
void PowerDashboard::openBluetooth() {
    rt().scenes().gotoScene("blueConnect");
}
void PowerDashboard::openHistory() {
    rt().scenes().gotoScene("recode");
}
void PowerDashboard::openParameter() {
    rt().scenes().gotoScene("info");
}

void PowerDashboard::setPies(const PieLevels& right, const PieLevels& left) {
    QVariantList rightPie = piePicture(right);
    QVariantList leftPie = piePicture(left);
    if (rightPie == m_rightPie && leftPie == m_leftPie) return;
    m_rightPie = std::move(rightPie);
    m_leftPie = std::move(leftPie);
    emit pieChanged();
}

bool PowerDashboard::miles() const {
    return SettingsView(state().decoded).distanceUnits() == UnitSystem::Imperial;
}

void PowerDashboard::enterFrame() {
    AppState& s = state();
    // The live slots themselves are brought down, for every reader of them.
    s.liveCadence = floorTo(s.liveCadence, 0.01);
    s.liveSpeed = floorTo(s.liveSpeed, 0.01);

    const bool milesNow = miles();
    const bool units = !m_unitsSet || milesNow != m_miles;
    if (units) {
        m_miles = milesNow;
        m_unitsSet = true;
        // The speed text depends on the unit too.
        m_live.speed.set = false;
    }

    // The live values of the ride pages.
    bool live = false;
    if (m_live.cadence.update(s.liveCadence, numberText)) {
        m_cadenceRpm = m_live.cadence.text + " rpm";
        live = true;
    }
    live |= m_live.heartRate.update(s.liveHeartRate, numberText);
    live |= m_live.power.update(s.livePower, numberText);
    live |=
        m_live.workoutTime.update(s.workoutSeconds, [](double secs) { return qs(timeText(secs)); });
    const double shownSpeed = m_miles ? inMiles(s.liveSpeed) : s.liveSpeed;
    live |= m_live.speed.update(shownSpeed, numberText);

    // The balance: the shares of the previous frame place the watts, percents and pointer;
    // the bars take this frame's.
    bool balance = false;
    if (m_variant.pedalPage || m_variant.balance) {
        const double rightWatts = std::floor(m_rightShare * s.livePower / 100);
        balance |= m_balance.rightWatts.update(rightWatts, numberText);
        balance |= m_balance.leftWatts.update(s.livePower - rightWatts, numberText);
        balance |= m_balance.leftPercent.update(m_leftShare, percentText);
        balance |= m_balance.rightPercent.update(m_rightShare, percentText);
        const double shift = 0.5 - 0.01 * m_leftShare;
        if (shift != m_pointerShift) {
            m_pointerShift = shift;
            balance = true;
        }
    }
    m_leftShare = s._balance;
    m_rightShare = 100 - s._balance;
    if (m_variant.pedalPage) {
        const int leftLit = litSegments(m_leftShare);
        const int rightLit = litSegments(m_rightShare);
        if (leftLit != m_leftLit || rightLit != m_rightLit) {
            m_leftLit = leftLit;
            m_rightLit = rightLit;
            balance = true;
        }
    }

    if (live) emit liveChanged();
    if (balance) emit balanceChanged();
    if (units) emit unitsChanged();
}

}  // namespace sw
