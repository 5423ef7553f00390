#include "screens/trainerdashboard.h"

#include "core/numbers.h"
#include "core/overview.h"
#include "core/settings.h"
#include "core/settingsfields.h"
#include "core/tyretable.h"

namespace sw {

namespace {

int cirIndexOf(const AppState& s) {
    return SettingsView(s.decoded).cirIndex();
}

}  // namespace

void TrainerDashboard::create() {
    state().nowMenu = 2;
    setMenuTab();
    setTotal2();
}

void TrainerDashboard::didShow() {
    AppState& s = state();
    s.nowPage = "mainMenu";
    s.nowMenu = 2;
    setTotal2();
    // The trainer side shows no battery state.
    s.batteryPic = {};
    s.batteryPic_L = {};
    const int index = cirIndexOf(s);
    m_tyreLabel = index >= 1 && index <= static_cast<int>(cir_str.size())
                      ? qs(std::string(cir_str[static_cast<std::size_t>(index - 1)]))
                      : QString();
    emit tyreChanged();
    setMenuTab();
    setMenuText();
    commands().send_to_modeSwitch(2);
}

void TrainerDashboard::didHide() {
    // An open window goes with the scene, and so does its keyboard.
    rt().focus().clear();
}

void TrainerDashboard::setTotal2() {
    sw::setTotal2(m_app.core);
    m_overview.show(state(), text("_WATT"));
}

void TrainerDashboard::setMenuTab() {
    m_pending = SettingsView(state().decoded).circum();
}

void TrainerDashboard::setMenuText() {
    setTexts({"_SUMMARY_OVERVIEW_4_WEEKS", "_WORKOUTS", "_DISTANCE", "_TIME", "_WATT", "_AVG_POWER",
              "_BLUETOOTH", "_HISTORY_RECORD", "_PARAMETER", "_GO", "_CIRCUMFERENCE",
              "_BIKE_TIRE_SIZE_CHOOSE", "_CLOSE", "SAVE"});
}

void TrainerDashboard::leaveFor(const char* scene) {
    if (m_windowOpen) return;
    rt().scenes().gotoScene(scene);
}

void TrainerDashboard::goBack() {
    leaveFor("titleMenu");
}
void TrainerDashboard::openWorkout() {
    leaveFor("trainerGo");
}
void TrainerDashboard::openBluetooth() {
    leaveFor("blueConnect");
}
void TrainerDashboard::openHistory() {
    leaveFor("recode_2");
}
void TrainerDashboard::openParameter() {
    leaveFor("info");
}

void TrainerDashboard::openWindow() {
    if (m_windowOpen) return;
    const SettingsView settings(state().decoded);
    m_pending = settings.circum();
    m_windowOpen = true;
    m_fieldShown = settings.cirIndex() == kOtherTyre;
    m_fieldText = qs(formatNumber(settings.circum()));
    emit windowChanged();
}

void TrainerDashboard::hideWindow() {
    rt().focus().clear();
    m_windowOpen = false;
    m_fieldShown = false;
    emit windowChanged();
}

void TrainerDashboard::closeWindow() {
    if (!m_windowOpen) return;
    hideWindow();
}

void TrainerDashboard::saveWindow() {
    if (!m_windowOpen) return;
    hideWindow();
    // A typed text that is no circumference keeps the one stored: the trainer speed is
    // computed from it.
    if (!m_pending || !usableCircumference(*m_pending)) return;
    SettingsEditor(state().decoded).setCircum(*m_pending);
    saveSettings(m_app.core);
}

void TrainerDashboard::chooseTyreSize() {
    if (!m_windowOpen) return;
    rt().focus().clear();
    m_fieldShown = false;
    emit windowChanged();
    rt().scenes().gotoScene("cirPick");
}

void TrainerDashboard::fieldEdited(const QString& text) {
    if (!m_fieldShown) return;
    m_pending = toNumber(text.toStdString());
}

void TrainerDashboard::fieldEnded() {
    rt().focus().clear();
}

}  // namespace sw
