// The trainer workout screen `trainerGo`: the trainer's load in one of three modes (RESIST, a
// level 0..100 % dragged along a bar and sent as `PWM`; ERG, a target power on three digit
// wheels; SIM, slope and wind on five), the live values, and ride control into
// `myTrainRecord`. Built once and kept: its frame listener (the send test on every 12th frame,
// the live values) and its two callbacks (`ERG_SIM_back`, `setResis`) run for the whole app
// run, also while other screens are shown, so a change still pending when the rider leaves is
// sent once its wheels have settled. The live values are formatted and announced one by one,
// only when they changed and only while the screen is shown; it shows them current.
#pragma once

#include <QString>
#include <QVariantList>
#include <array>
#include <memory>

#include "runtime/framelisteners.h"
#include "screens/pickerwheel.h"
#include "screens/ridecontrols.h"
#include "screens/scenecontroller.h"
#include "screens/shownfigure.h"
#include "screens/shownunits.h"
#include "screens/workoutshown.h"

namespace sw {

enum class TrainerMode { Resist = 1, Erg = 2, Sim = 3 };

class TrainerGo : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(sw::RideControls* ride READ ride CONSTANT)
    // 1 RESIST, 2 ERG, 3 SIM.
    Q_PROPERTY(int mode READ mode NOTIFY modeChanged)

    // The level bar: where the cursor stands, the level text, and the bar's geometry as
    // shares of the screen (the slots' hit test is the controller's).
    Q_PROPERTY(int cursorLevel READ cursorLevel NOTIFY levelChanged)
    Q_PROPERTY(QString levelText READ levelText NOTIFY levelChanged)
    Q_PROPERTY(bool levelDrag READ levelDrag NOTIFY levelChanged)
    Q_PROPERTY(double barY READ barY CONSTANT)

    // The wheels (PickerWheel objects), left to right in each group; made when the screen
    // is built, after its view may already have been made.
    Q_PROPERTY(QVariantList ergWheels READ ergWheels NOTIFY built)
    Q_PROPERTY(QVariantList slopeWheels READ slopeWheels NOTIFY built)
    Q_PROPERTY(QVariantList windWheels READ windWheels NOTIFY built)
    // A box is dark from a touch on one of its wheels until the next trainer reply.
    Q_PROPERTY(bool ergDark READ ergDark NOTIFY boxesChanged)
    Q_PROPERTY(bool slopeDark READ slopeDark NOTIFY boxesChanged)
    Q_PROPERTY(bool windDark READ windDark NOTIFY boxesChanged)

    Q_PROPERTY(QString power READ power NOTIFY powerChanged)
    Q_PROPERTY(QString speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(QString speedUnit READ speedUnit NOTIFY unitsChanged)
    Q_PROPERTY(QString cadence READ cadence NOTIFY cadenceChanged)
    Q_PROPERTY(QString heartRate READ heartRate NOTIFY heartRateChanged)
    Q_PROPERTY(QString workoutTime READ workoutTime NOTIFY workoutTimeChanged)

    // The workout plan that drives the load, while it does (from its choice until the ride that
    // rode it ends, or a mode tab takes the load back), and what the screen shows of it.
    Q_PROPERTY(bool planDriving READ planDriving NOTIFY planChanged)
    Q_PROPERTY(QString planName READ planName NOTIFY planChanged)
    Q_PROPERTY(QString planTarget READ planTarget NOTIFY planChanged)
    Q_PROPERTY(QString planStepLeft READ planStepLeft NOTIFY planChanged)
    Q_PROPERTY(QString planLeft READ planLeft NOTIFY planChanged)
    Q_PROPERTY(QString planNext READ planNext NOTIFY planChanged)
    Q_PROPERTY(QString planCue READ planCue NOTIFY planChanged)
    Q_PROPERTY(bool planComplete READ planComplete NOTIFY planChanged)
    Q_PROPERTY(QString planIntensity READ planIntensity NOTIFY planChanged)
    Q_PROPERTY(double planMarker READ planMarker NOTIFY planChanged)
    Q_PROPERTY(QVariantList planColumns READ planColumns NOTIFY planChanged)

public:
    static constexpr int kSendEvery = 12;  // frames between two send tests
    static constexpr double kBarY = 0.36;  // the level bar's centre, share of the height

    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s)
            : nav(s),
              screen(s),
              ride(s),
              live(s),
              trainer(s),
              load(s),
              display(s),
              callbacks(s),
              settings(s) {}
        Navigation& nav;
        const ScreenMetrics& screen;
        const RideState& ride;
        const LiveSlots& live;
        const TrainerSamples& trainer;
        TrainerLoadState& load;
        DisplayObjects& display;
        CallbackSlots& callbacks;
        const SettingsState& settings;
    };

    TrainerGo(AppContext& app, Parts parts);
    ~TrainerGo() override;

    bool persists() const override { return true; }
    void create() override;
    void didShow() override;
    void didHide() override;

    RideControls* ride() { return &m_ride; }
    int mode() const { return static_cast<int>(m_mode); }
    int cursorLevel() const { return m_cursorLevel; }
    QString levelText() const { return m_levelText; }
    bool levelDrag() const { return m_levelDrag; }
    double barY() const { return kBarY; }

    QVariantList ergWheels() const { return wheelList(0, 3); }
    QVariantList slopeWheels() const { return wheelList(3, 3); }
    QVariantList windWheels() const { return wheelList(6, 2); }
    // Wheels 1..8: ERG hundreds, tens, units; slope tens, units, tenths; wind tens, units.
    PickerWheel& wheel(int number) const { return *m_wheels.at(number - 1); }
    bool ergDark() const { return m_ergDark; }
    bool slopeDark() const { return m_slopeDark; }
    bool windDark() const { return m_windDark; }
    bool ergPending() const { return m_ergPending; }
    bool slopePending() const { return m_slopePending; }
    bool windPending() const { return m_windPending; }
    bool modeSwitchMark() const { return m_modeSwitchMark; }

    QString power() const { return m_power.text(); }
    QString speed() const { return m_speed.text(); }
    QString speedUnit() const { return m_units.speedUnit(); }
    QString cadence() const { return m_cadence.text(); }
    QString heartRate() const { return m_heartRate.text(); }
    QString workoutTime() const;

    bool planDriving() const { return m_planDriving; }
    QString planName() const { return m_plan.name; }
    QString planTarget() const { return m_plan.target; }
    QString planStepLeft() const { return m_plan.stepLeft; }
    QString planLeft() const { return m_plan.left; }
    QString planNext() const { return m_plan.next; }
    QString planCue() const { return m_plan.cue; }
    bool planComplete() const { return m_plan.complete; }
    QString planIntensity() const { return m_plan.intensity; }
    double planMarker() const { return m_plan.marker; }
    QVariantList planColumns() const { return m_plan.columns; }

    // The level slot (0..100) under a point in window coordinates: 0 or 100 beyond the bar's
    // ends, -1 between slots and above or below the bar.
    int levelSlotAt(double x, double y) const;

    // A touch ended on the tab of `mode` (1..3).
    Q_INVOKABLE void selectMode(int mode);
    // The level drag: a touch began on the cursor's area, moved (window coordinates), ended.
    Q_INVOKABLE void levelPressed();
    Q_INVOKABLE void levelMoved(double x, double y);
    Q_INVOKABLE void levelReleased();
    // An arrow key on the focused level bar: a drag of the cursor `steps` levels along.
    Q_INVOKABLE void levelStep(int steps);
    Q_INVOKABLE void goBack();
    // The plan's controls: the next step, the one before, the intensity 5 % up or down. Each
    // changes the next request at once.
    Q_INVOKABLE void skipStep();
    Q_INVOKABLE void backStep();
    Q_INVOKABLE void intensityUp();
    Q_INVOKABLE void intensityDown();
    // Not while the end-of-ride dialog covers the back icon.
    void backKey() override {
        if (!m_ride.dialogOpen()) goBack();
    }

signals:
    void built();
    void modeChanged();
    void levelChanged();
    void boxesChanged();
    void unitsChanged();
    void powerChanged();
    void speedChanged();
    void cadenceChanged();
    void heartRateChanged();
    void workoutTimeChanged();
    void planChanged();

private:
    Parts m_parts;
    enum class Box { Erg, Slope, Wind };
    struct LiveValue;
    static const LiveValue kLiveValues[];

    void buildWheels();
    QVariantList wheelList(int first, int count) const;
    bool settled(int first, int count) const;
    int wheelNumber(int first, int count) const;
    // The wheels `first`.. set to the digits of `number`, from the program.
    void showNumber(int first, int count, int number);
    void resetMode(TrainerMode mode);
    void resistReset();
    void markPending(Box box);
    void setDark(bool erg, bool slope, bool wind);
    void sendTest();
    // Each target sent is kept in the load state, for a resumed ride to get it back.
    void sendErgTarget(int watts);
    void sendSimParameters();
    // The request of the mode on screen for what its wheels show: SIM's parameters, ERG's
    // target once it is above 0; RESIST has none beyond its level.
    void sendModeRequest();
    // The whole load on screen again, the level in RESIST: after the trainer's link came up
    // or something else changed its load.
    void resendLoad();
    // `set_ERG_SIM_back` and `setResisPic_x`.
    void ergSimReply();
    void setResisPic(int level);
    // The cursor dragged to `level`.
    void dragLevel(int level);
    // The cursor at `level`, the text showing `textLevel`.
    void setLevel(int level, int textLevel);
    void enterFrame();
    // A plan chosen on the detail becomes the one the screen rides.
    void takeChosenPlan();
    // While a plan drives and a ride runs: its target on the trainer (ERG, or SIM at 0 on a
    // free step) whenever it changed, the step reached kept as a lap, and what is shown.
    void followPlan();
    // The mode the screen shows, set by the plan: nothing is reset or sent.
    void showMode(TrainerMode mode);
    WorkoutRun* drivingPlan();
    // Takes the live values, the workout time and the level text from the state as it stands.
    void refresh();
    // Announces the live values that changed, while the screen is shown.
    void publish();

    RideControls m_ride;
    ListenerId m_listener = 0;
    std::array<std::unique_ptr<PickerWheel>, 8> m_wheels;

    TrainerMode m_mode = TrainerMode::Resist;
    bool m_modeSwitchMark = false;
    bool m_ergPending = false, m_slopePending = false, m_windPending = false;
    bool m_ergDark = false, m_slopeDark = false, m_windDark = false;
    bool m_levelDrag = false;
    int m_cursorLevel = 0;
    int m_textLevel = 0;
    QString m_levelText;
    long m_frames = 0;

    bool m_onScreen = false;
    bool m_planDriving = false;
    // What the plan last put on the trainer: watts, kFreeLoad, or kNoLoad to send again.
    static constexpr int kNoLoad = -1, kFreeLoad = -2;
    int m_planLoad = kNoLoad;
    Playing m_planPlaying = Playing::Stopped;
    // What the plan's place, load and texts were last worked out from: the same again needs
    // no work (the plan is looked through for its step each time).
    struct PlanInputs {
        double seconds, offset;
        int intensity, load;
        Playing playing;
        bool operator==(const PlanInputs&) const = default;
    };
    std::optional<PlanInputs> m_planInputs;
    WorkoutShown m_plan;
    ShownUnits m_units;
    ShownFigure m_power{numberText}, m_speed{numberText}, m_cadence{numberText};
    ShownFigure m_heartRate{numberText}, m_workoutTime{clockText};
};

}  // namespace sw
