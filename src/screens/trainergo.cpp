#include "screens/trainergo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/numbers.h"
#include "core/sceneids.h"
#include "core/settingsfields.h"
#include "screens/trainerloadtexts.h"

namespace sw {

namespace {

constexpr int kDigitZero = 10;  // the row of "0" on a wheel labelled 9 down to 0

QString levelLabel(int level) {
    return QString::number(level) + " %";
}

}  // namespace

// Each live value and the signal that tells the view.
struct TrainerGo::LiveValue {
    ShownFigure TrainerGo::*figure;
    void (TrainerGo::*changed)();
};

const TrainerGo::LiveValue TrainerGo::kLiveValues[] = {
    {&TrainerGo::m_power, &TrainerGo::powerChanged},
    {&TrainerGo::m_speed, &TrainerGo::speedChanged},
    {&TrainerGo::m_cadence, &TrainerGo::cadenceChanged},
    {&TrainerGo::m_heartRate, &TrainerGo::heartRateChanged},
    {&TrainerGo::m_workoutTime, &TrainerGo::workoutTimeChanged},
};

TrainerGo::TrainerGo(AppContext& app, Parts parts)
    : SceneController(app, scene::trainerGo, "TrainerGo"),
      m_parts(parts),
      m_ride(app, parts.ride, RideKind::Trainer, this),
      m_levelText(levelLabel(0)) {}

TrainerGo::~TrainerGo() {
    // The state record may already be gone when the runtime tears the scenes down; the
    // frame listeners are not.
    rt().frames().remove(m_listener);
}

void TrainerGo::create() {
    m_parts.callbacks._menu2Load = kPresent;
    // The bar starts at 0 whatever the trainer reported before, and nothing is sent; a resumed
    // ride's load instead shows as it was and goes on the trainer again.
    TrainerLoadState& load = m_parts.load;
    const bool resumed = std::exchange(load.resumedLoad, false);
    if (!resumed) load = TrainerLoadState{};
    load.trainerLoadLost = resumed;
    setLevel(load.resisValue, load.resisValue);
    buildWheels();
    if (resumed) {
        m_mode = static_cast<TrainerMode>(std::clamp(load.trainerMode, 1, 3));
        showNumber(0, 3, load.ergWatts);
        showNumber(3, 3, load.simSlopeTenths);
        showNumber(6, 2, load.simWindKmh);
        emit modeChanged();
    }
    refresh();
    m_listener = rt().frames().add([this] { enterFrame(); });
    m_ride.tabSet(TabBar::Ride);
    m_parts.callbacks.ERG_SIM_back = [this](const std::string&) { ergSimReply(); };
    m_parts.callbacks.setResis = [this](int level) { setResisPic(level); };
    m_parts.callbacks.trainerLinked_back = [this] { resendLoad(); };
    emit built();
}

void TrainerGo::buildWheels() {
    const ScreenMetrics& s = m_parts.screen;
    for (int i = 0; i < 8; ++i) {
        const Box box = i < 3 ? Box::Erg : i < 6 ? Box::Slope : Box::Wind;
        PickerWheelOptions o;
        o.labels = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
        o.width = s.W * (box == Box::Erg ? 0.2 : 0.13);
        o.height = s.H * 0.16;
        o.fontSize = s.H * 0.04;
        o.startIndex = kDigitZero;
        // Built behind the RESIST panel: a drag as soon as ERG or SIM shows moves from 0.
        o.glideIn = false;
        o.fontColor = WheelColor::of({1, 1, 1, 0.5});
        o.fontColorSelected = WheelColor::of({1, 1, 1, 1});
        o.columnColor = WheelColor::of({1, 1, 1, 0});
        o.onTouch = [this, box](const WheelTouch& touch) {
            if (touch.phase == WheelTouch::Phase::Began) markPending(box);
        };
        m_wheels[static_cast<std::size_t>(i)] =
            std::make_unique<PickerWheel>(rt(), PickerVariant::Three, std::move(o), lifetime());
    }
}

void TrainerGo::didShow() {
    m_parts.nav.nowPage = scene::mainMenu;
    m_parts.display.batteryPic.fill(false);
    m_parts.display.batteryPic_L.fill(false);
    setTexts({"_POWER",
              "_SPEED",
              "_CADENCE",
              "_HEART_RATE",
              "_RESISTANCE_LEVEL",
              "_TARGET_POWER",
              "_WATT",
              "_SLOPE",
              "_WIND_SPEED",
              "_DO_YOU_WANT_TO_END_THIS_TRIP",
              "_RESIST",
              "_ERG",
              "_SIM",
              "FREE_RIDE",
              "WORKOUT_TARGET",
              "WORKOUT_STEP_LEFT",
              "WORKOUT_LEFT",
              "WORKOUT_NEXT",
              "WORKOUT_SKIP",
              "WORKOUT_PREVIOUS",
              "WORKOUT_INTENSITY",
              "WORKOUT_COMPLETE",
              "WORKOUT_LAST_STEP"});
    m_ride.setDialogTitle(text("_DO_YOU_WANT_TO_END_THIS_TRIP"));
    // The plan's texts in the language shown now.
    m_planInputs.reset();
    takeChosenPlan();
    commands().send_to_modeSwitch(kTrainerSide);
    if (m_parts.load.trainerLoadLost) resendLoad();
    m_onScreen = true;
    emit planChanged();
    // The workout time's title may be in another language by now.
    m_workoutTime.reformat();
    publish();
}

void TrainerGo::didHide() {
    // Kept while hidden, and so would an open end-of-ride dialog be: the rider would meet it
    // again on the way back, over a ride that went on.
    m_ride.cancelEnd();
    m_onScreen = false;
}

QVariantList TrainerGo::wheelList(int first, int count) const {
    QVariantList out;
    for (int i = first; i < first + count; ++i)
        out << QVariant::fromValue<QObject*>(m_wheels.at(static_cast<std::size_t>(i)).get());
    return out;
}

bool TrainerGo::settled(int first, int count) const {
    for (int i = first; i < first + count; ++i)
        if (m_wheels.at(static_cast<std::size_t>(i))->getSpeed() != 1) return false;
    return true;
}

void TrainerGo::showNumber(int first, int count, int number) {
    for (int i = first + count - 1; i >= first; --i, number /= 10)
        m_wheels.at(static_cast<std::size_t>(i))->setIndex(kDigitZero - number % 10);
}

int TrainerGo::wheelNumber(int first, int count) const {
    int n = 0;
    for (int i = first; i < first + count; ++i)
        n = n * 10 + std::stoi(m_wheels.at(static_cast<std::size_t>(i))->getValue());
    return n;
}

void TrainerGo::setLevel(int level, int textLevel) {
    if (level == m_cursorLevel && textLevel == m_textLevel) return;
    m_cursorLevel = level;
    if (textLevel != m_textLevel) m_levelText = levelLabel(textLevel);
    m_textLevel = textLevel;
    emit levelChanged();
}

void TrainerGo::selectMode(int mode) {
    if (mode < 1 || mode > 3) return;
    // A tab takes the load back from the plan, which drives no more.
    if (WorkoutRun* run = drivingPlan()) {
        run->left = true;
        followPlan();
    }
    const auto chosen = static_cast<TrainerMode>(mode);
    // Set also when the mode stays: the next reply then puts the level back to 0.
    m_modeSwitchMark = true;
    if (chosen == m_mode) return;
    resetMode(m_mode);
    m_mode = chosen;
    m_parts.load.trainerMode = mode;
    emit modeChanged();
    // The mode entered takes over the trainer at once with what its wheels show.
    sendModeRequest();
}

void TrainerGo::resetMode(TrainerMode mode) {
    switch (mode) {
        case TrainerMode::Resist:
            resistReset();
            break;
        case TrainerMode::Erg:
            // A change still pending would go out after the next mode's request and undo it.
            m_ergPending = false;
            showNumber(0, 3, 0);
            sendErgTarget(0);
            break;
        case TrainerMode::Sim:
            m_slopePending = m_windPending = false;
            showNumber(3, 5, 0);
            sendSimParameters();
            break;
    }
}

void TrainerGo::resistReset() {
    m_parts.load.resisValue = 0;
    setLevel(0, 0);
    commands().send_to_PWM(0);
}

void TrainerGo::markPending(Box box) {
    switch (box) {
        case Box::Erg:
            m_ergPending = true;
            setDark(true, m_slopeDark, m_windDark);
            break;
        case Box::Slope:
            m_slopePending = true;
            setDark(m_ergDark, true, m_windDark);
            break;
        case Box::Wind:
            m_windPending = true;
            setDark(m_ergDark, m_slopeDark, true);
            break;
    }
}

void TrainerGo::setDark(bool erg, bool slope, bool wind) {
    if (erg == m_ergDark && slope == m_slopeDark && wind == m_windDark) return;
    m_ergDark = erg;
    m_slopeDark = slope;
    m_windDark = wind;
    emit boxesChanged();
}

void TrainerGo::sendTest() {
    // Only the first pending group is looked at: a pending ERG change holds back a SIM one.
    if (m_ergPending) {
        if (!settled(0, 3)) return;
        m_ergPending = false;
        sendErgTarget(wheelNumber(0, 3));
    } else if (m_slopePending || m_windPending) {
        if (!settled(3, 5)) return;
        m_slopePending = m_windPending = false;
        sendSimParameters();
    }
}

void TrainerGo::sendErgTarget(int watts) {
    m_parts.load.ergWatts = watts;
    commands().send_to_ERG_SIM(ergTargetRequest(watts));
}

void TrainerGo::sendSimParameters() {
    // Slope and wind always go together, whichever was changed.
    TrainerLoadState& load = m_parts.load;
    load.simSlopeTenths = wheelNumber(3, 3);
    load.simWindKmh = wheelNumber(6, 2);
    commands().send_to_ERG_SIM(simParametersRequest(load.simWindKmh, load.simSlopeTenths));
}

void TrainerGo::ergSimReply() {
    setDark(false, false, false);
    if (m_modeSwitchMark) {
        m_modeSwitchMark = false;
        // The level request ends ERG and simulation on the trainer, so the mode on screen
        // asks again for what it shows.
        resistReset();
        sendModeRequest();
    }
}

void TrainerGo::sendModeRequest() {
    switch (m_mode) {
        case TrainerMode::Resist:
            break;
        // A settled pending change goes out with the request, not once more after it.
        case TrainerMode::Erg:
            if (settled(0, 3)) m_ergPending = false;
            // 0 W is no target: the trainer stays at the level it has.
            if (const int watts = wheelNumber(0, 3); watts > 0) sendErgTarget(watts);
            break;
        case TrainerMode::Sim:
            if (settled(3, 5)) m_slopePending = m_windPending = false;
            sendSimParameters();
            break;
    }
}

void TrainerGo::resendLoad() {
    m_parts.load.trainerLoadLost = false;
    // The plan's load goes out again on the next frame, once its ride runs.
    if (drivingPlan()) {
        m_planLoad = kNoLoad;
        return;
    }
    if (m_mode == TrainerMode::Resist)
        commands().send_to_PWM(m_parts.load.resisValue);
    else
        sendModeRequest();
}

void TrainerGo::setResisPic(int level) {
    setLevel(level, level);
}

int TrainerGo::levelSlotAt(double x, double y) const {
    const double W = m_parts.screen.W;
    if (std::abs(y - m_parts.screen.H * kBarY) > W * 0.2 / 2) return -1;
    const double pitch = W * 0.8 / 100;
    const double slotWidth = W * 0.8 / 102;
    // A finger beyond an end counts as that end: a quick drag skips the end slot.
    if (x < W / 10 - slotWidth / 2) return 0;
    if (x > W / 10 + 100 * pitch + slotWidth / 2) return 100;
    const int level = static_cast<int>(std::lround((x - W / 10) / pitch));
    // The narrow gaps between slots belong to no level.
    return std::abs(x - (W / 10 + level * pitch)) <= slotWidth / 2 ? level : -1;
}

void TrainerGo::levelPressed() {
    if (m_levelDrag) return;
    m_levelDrag = true;
    emit levelChanged();
}

void TrainerGo::levelMoved(double x, double y) {
    if (!m_levelDrag) return;
    const int level = levelSlotAt(x, y);
    if (level >= 0) dragLevel(level);
}

void TrainerGo::dragLevel(int level) {
    // The level text follows on the next frame.
    m_parts.load.resisValue = level;
    setLevel(level, m_textLevel);
}

void TrainerGo::levelStep(int steps) {
    if (m_levelDrag) return;
    levelPressed();
    dragLevel(std::clamp(m_cursorLevel + steps, 0, 100));
    levelReleased();
}

void TrainerGo::levelReleased() {
    if (!m_levelDrag) return;
    m_levelDrag = false;
    emit levelChanged();
    // Every drag sends one level, even one that never left the cursor.
    commands().send_to_PWM(m_parts.load.resisValue);
}

void TrainerGo::goBack() {
    rt().scenes().gotoScene(scene::mainMenu_2);
}

void TrainerGo::enterFrame() {
    if (++m_frames % kSendEvery == 0) sendTest();
    followPlan();
    refresh();
}

WorkoutRun* TrainerGo::drivingPlan() {
    auto& workout = m_parts.load.workout;
    return workout && !workout->left ? &*workout : nullptr;
}

void TrainerGo::takeChosenPlan() {
    auto& chosen = m_app.workouts.chosen;
    if (!chosen) return;
    WorkoutRun run;
    run.plan = std::move(*chosen);
    chosen.reset();
    run.ftp = SettingsView(m_parts.settings.decoded).ftp();
    m_parts.load.workout = std::move(run);
    m_planLoad = kNoLoad;
    m_planInputs.reset();
    m_plan = WorkoutShown{};
    followPlan();
}

void TrainerGo::showMode(TrainerMode mode) {
    if (mode == m_mode) return;
    m_mode = mode;
    m_parts.load.trainerMode = static_cast<int>(mode);
    emit modeChanged();
}

void TrainerGo::followPlan() {
    WorkoutRun* run = drivingPlan();
    if (m_planDriving != (run != nullptr)) {
        m_planDriving = run != nullptr;
        emit planChanged();
    }
    if (!run) return;
    const double seconds = m_parts.live.workoutSeconds;
    const Playing playing = m_parts.ride._playing;
    const PlanInputs inputs{seconds, run->offset, run->intensity, m_planLoad, playing};
    if (m_planInputs == inputs) return;
    const WorkoutNow now = workoutNow(*run, seconds);
    // A resumed pause asks for the target again, as the trainer may have dropped it.
    if (playing == Playing::Riding && m_planPlaying == Playing::Paused) m_planLoad = kNoLoad;
    m_planPlaying = playing;
    if (playing != Playing::Stopped && m_parts.ride.rideSide == RideKind::Trainer) {
        if (playing == Playing::Riding) noteLap(*run, seconds);
        const int load = now.watts.value_or(kFreeLoad);
        if (load != m_planLoad) {
            m_planLoad = load;
            if (now.watts) {
                showMode(TrainerMode::Erg);
                showNumber(0, 3, *now.watts);
                sendErgTarget(*now.watts);
            } else {
                showMode(TrainerMode::Sim);
                showNumber(3, 5, 0);
                sendSimParameters();
            }
        }
    } else {
        // Shown from its choice, driven from Play.
        showMode(now.watts ? TrainerMode::Erg : TrainerMode::Sim);
    }
    const TextOf shown = [this](const char* key) { return text(key); };
    if (m_plan.take(*run, now, shown) && m_onScreen) emit planChanged();
    m_planInputs = PlanInputs{seconds, run->offset, run->intensity, m_planLoad, playing};
}

void TrainerGo::skipStep() {
    if (WorkoutRun* run = drivingPlan()) ::sw::skipStep(*run, m_parts.live.workoutSeconds);
    followPlan();
}

void TrainerGo::backStep() {
    if (WorkoutRun* run = drivingPlan()) ::sw::backStep(*run, m_parts.live.workoutSeconds);
    followPlan();
}

void TrainerGo::intensityUp() {
    if (WorkoutRun* run = drivingPlan()) changeIntensity(*run, 1);
    followPlan();
}

void TrainerGo::intensityDown() {
    if (WorkoutRun* run = drivingPlan()) changeIntensity(*run, -1);
    followPlan();
}

void TrainerGo::refresh() {
    const bool units = m_units.update(m_parts.settings.decoded, m_speed);
    m_workoutTime.take(m_parts.live.workoutSeconds);
    m_cadence.take(m_parts.live.liveCadence);
    m_heartRate.take(m_parts.live.liveHeartRate);
    m_power.take(m_parts.trainer.resisPower);
    m_speed.take(m_units.miles() ? inMiles(m_parts.live.liveSpeed) : m_parts.trainer.speedadada);
    publish();
    if (units) emit unitsChanged();

    setLevel(m_cursorLevel, m_parts.load.resisValue);
}

void TrainerGo::publish() {
    if (!m_onScreen) return;
    for (const LiveValue& value : kLiveValues) {
        const ShownFigure& figure = this->*value.figure;
        if (!figure.stale()) continue;
        figure.settle();
        emit(this->*value.changed)();
    }
}

QString TrainerGo::workoutTime() const {
    return text("_WORKOUT_TIME") + " " + m_workoutTime.text();
}

}  // namespace sw
