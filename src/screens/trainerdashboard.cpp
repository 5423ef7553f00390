/*
 * Runs the trainer side's home screen: showing it marks the side as in use, refreshes the overview
 * and the tyre label, and tells the host. The circumference window works on m_pending, which is
 * loaded from the settings on opening, replaced by each edit and written back only by saveWindow.
 * The m_windowOpen flag decides which controls act: navigation needs it false, the window's own
 * actions need it true.
 */
#include "screens/trainerdashboard.h"

#include "core/numbers.h"
#include "core/overview.h"
#include "core/sceneids.h"
#include "core/settings.h"
#include "core/settingsfields.h"
#include "core/tyretable.h"

namespace sw {

void TrainerDashboard::create() {
    m_parts.nav.nowMenu = kTrainerSide;
    setMenuTab();
    setTotal2();
}

void TrainerDashboard::didShow() {
    m_parts.nav.nowPage = scene::mainMenu;
    m_parts.nav.nowMenu = kTrainerSide;
    setTotal2();
    // The trainer side shows no battery state.
    m_parts.display.batteryPic = {};
    m_parts.display.batteryPic_L = {};
    // The index counts from 1: 1 reads cir_str[0], while 0 or an index past the table gives an
    // empty label.
    const int index = SettingsView(m_parts.settings.decoded).cirIndex();
    m_tyreLabel = index >= 1 && index <= static_cast<int>(cir_str.size())
                      ? qs(std::string(cir_str[static_cast<std::size_t>(index - 1)]))
                      : QString();
    emit tyreChanged();
    setMenuTab();
    setMenuText();
    commands().send_to_modeSwitch(kTrainerSide);
}

void TrainerDashboard::didHide() {
    // An open window goes with the scene, and so does its keyboard.
    rt().focus().clear();
}

void TrainerDashboard::setTotal2() {
    core().setTotal2();
    m_overview.show(m_parts.overview, m_parts.settings, text("_WATT"));
}

void TrainerDashboard::setMenuTab() {
    // Drops any unsaved edit by going back to the stored value.
    m_pending = SettingsView(m_parts.settings.decoded).circum();
}

void TrainerDashboard::setMenuText() {
    setTexts({"_SUMMARY_OVERVIEW_4_WEEKS", "_WORKOUTS", "_DISTANCE", "_TIME", "_WATT", "_AVG_POWER",
              "_BLUETOOTH", "_HISTORY_RECORD", "_PARAMETER", "_GO", "_CIRCUMFERENCE",
              "_BIKE_TIRE_SIZE_CHOOSE", "_CLOSE", "SAVE", "PLANS"});
}

void TrainerDashboard::leaveFor(const char* scene) {
    if (m_windowOpen) return;
    rt().scenes().gotoScene(scene);
}

void TrainerDashboard::goBack() {
    leaveFor(scene::titleMenu);
}
void TrainerDashboard::openWorkout() {
    leaveFor(scene::trainerGo);
}
void TrainerDashboard::openWorkouts() {
    leaveFor(scene::workouts);
}
void TrainerDashboard::openBluetooth() {
    leaveFor(scene::blueConnect);
}
void TrainerDashboard::openHistory() {
    leaveFor(scene::recode_2);
}
void TrainerDashboard::openParameter() {
    leaveFor(scene::info);
}

void TrainerDashboard::openWindow() {
    if (m_windowOpen) return;
    const SettingsView settings(m_parts.settings.decoded);
    m_pending = settings.circum();
    m_windowOpen = true;
    m_fieldShown = settings.cirIndex() == kOtherTyre;
    m_fieldText = qs(formatNumber(settings.circum()));
    emit windowChanged();
}

void TrainerDashboard::hideWindow() {
    // m_pending is left alone here, because saveWindow reads it after hiding the window.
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
    // The window closes even when the value is then refused.
    hideWindow();
    // A typed text that is no circumference keeps the one stored: the trainer speed is
    // computed from it.
    if (!m_pending || !usableCircumference(*m_pending)) return;
    SettingsEditor(m_parts.settings.decoded).setCircum(*m_pending);
    core().saveSettings();
}

void TrainerDashboard::chooseTyreSize() {
    if (!m_windowOpen) return;
    rt().focus().clear();
    m_fieldShown = false;
    emit windowChanged();
    // Goes to the scene directly, since leaveFor would refuse while the window is open.
    rt().scenes().gotoScene(scene::cirPick);
}

void TrainerDashboard::fieldEdited(const QString& text) {
    if (!m_fieldShown) return;
    // Text that is no number empties m_pending, replacing an earlier good value too, so saving
    // then stores nothing.
    m_pending = toNumber(text.toStdString());
}

void TrainerDashboard::fieldEnded() {
    rt().focus().clear();
}

}  // namespace sw
