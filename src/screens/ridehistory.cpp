/*
 * Turns touches on a list of stored rides into opening or removing one. A press starts a timer;
 * lifting or scrolling stops it, while its running out opens a dialog whose answer may remove the
 * ride, save the settings and refill the rows. A tap instead leaves the row number in the
 * navigation state for the detail scene. Timer ids of 0 mean that none is pending.
 */
#include "screens/ridehistory.h"

#include <memory>
#include <utility>

#include "core/ridelists.h"
#include "core/sceneids.h"
#include "core/settings.h"
#include "core/settingsfields.h"

namespace sw {

RideHistory::RideHistory(AppContext& app, Parts parts, const HistoryVariant& variant,
                         std::shared_ptr<HistoryRows> rows)
    : SceneController(app, variant.scene, "RideHistory"),
      m_parts(parts),
      m_variant(variant),
      m_rows(std::move(rows)) {}

void RideHistory::create() {
    setTexts({"_BACK", "MESSAGE", "REMOVE_RIDE", "OK", "CANCEL"});
    fillRows();
}

void RideHistory::fillRows() {
    const bool miles =
        SettingsView(m_parts.settings.decoded).distanceUnits() == UnitSystem::Imperial;
    // A null list for this kind is shown as an empty one.
    const StoredRideList* rides = m_parts.settings.decoded.rides(m_variant.kind);
    m_rows->show(rides ? *rides : StoredRideList(), miles);
    emit rowsReset();
}

void RideHistory::pressRow(int row) {
    if (row < 1 || row > m_rows->rowCount() || m_removing) return;
    // Cancels an earlier hold before its id is overwritten, so two presses never leave two timers
    // running.
    stopHold();
    setTouch(row, false);
    m_hold = rt().timers().after(
        kHoldMs, [this] { holdCompleted(); }, 1, lifetime());
}

void RideHistory::holdCompleted() {
    m_hold = 0;
    if (m_pressed == 0) return;
    // Kept apart from `m_pressed`, which endTouch() sets to 0 when the finger lifts under the open
    // dialog.
    const int row = m_pressed;
    setTouch(row, true);
    // The dialog may outlive the screen (a scene change the core makes); its answer then
    // finds no screen and changes nothing.
    std::weak_ptr<const void> alive = lifetime();
    rt().alerts().show({shownText("MESSAGE"),
                        shownText("REMOVE_RIDE"),
                        {shownText("OK"), shownText("CANCEL")},
                        [this, alive, row](int button) {
                            if (alive.lock()) removeAnswered(button, row);
                        }});
}

void RideHistory::removeAnswered(int button, int row) {
    // The removal is tried only for button 1, and settings are saved and rows rebuilt only when it
    // succeeds.
    if (button == 1 && removeRideRecord(m_parts.settings.decoded, m_variant.kind, row)) {
        core().saveSettings();
        fillRows();
    }
    // Reached on either answer: clearing `m_removing` lets the rows take touches again.
    setTouch(0, false);
}

void RideHistory::removeKey(int row) {
    // A hold of the row whose 800 ms the deliberate key stands for.
    pressRow(row);
    // pressRow() may have refused the row, for example one past the end; then no dialog must open.
    if (m_pressed != row) return;
    stopHold();
    holdCompleted();
    endTouch();
}

void RideHistory::endTouch() {
    stopHold();
    // Passes `m_removing` on unchanged, so lifting the finger doesn't unlock the rows behind an
    // open dialog.
    setTouch(0, m_removing);
}

void RideHistory::openRow(int row) {
    stopHold();
    if (m_removing || row < 1 || row > m_rows->rowCount()) return;
    setTouch(0, false);
    // Set before the scene change, since the detail screen picks its record by this number.
    m_parts.nav.nowShowRecord = row;
    rt().scenes().gotoScene(m_variant.detail);
}

void RideHistory::cancelTouch() {
    stopHold();
    setTouch(0, false);
}

void RideHistory::scrollHandleMoved(int topRow) {
    // A linger left from the last release would otherwise hide the month while the handle is
    // moving again.
    if (m_monthLinger != 0) rt().timers().cancel(m_monthLinger);
    m_monthLinger = 0;
    showScrollMonth(m_rows->monthText(topRow), true);
}

void RideHistory::scrollHandleReleased() {
    if (!m_scrollMonthShown || m_monthLinger != 0) return;
    m_monthLinger = rt().timers().after(
        kMonthLingerMs,
        [this] {
            m_monthLinger = 0;
            showScrollMonth(m_scrollMonth, false);
        },
        1, lifetime());
}

// `month` is taken by value because the linger timer passes `m_scrollMonth` itself, which is then
// assigned to.
void RideHistory::showScrollMonth(QString month, bool shown) {
    if (month == m_scrollMonth && shown == m_scrollMonthShown) return;
    m_scrollMonth = std::move(month);
    m_scrollMonthShown = shown;
    emit scrollMonthChanged();
}

void RideHistory::goBack() {
    const Navigation& s = m_parts.nav;
    // The trainer side wins over the single-unit test, which counts only where the variant allows
    // it.
    const char* target = s.nowMenu == kTrainerSide ? scene::mainMenu_2
                         : m_variant.singleBack && s._nowSingle == kSingleUnit
                             ? scene::mainMenu_single
                             : scene::mainMenu;
    rt().scenes().gotoScene(target);
}

void RideHistory::stopHold() {
    if (m_hold != 0) rt().timers().cancel(m_hold);
    m_hold = 0;
}

void RideHistory::setTouch(int pressed, bool removing) {
    if (pressed == m_pressed && removing == m_removing) return;
    m_pressed = pressed;
    m_removing = removing;
    emit touchChanged();
}

}  // namespace sw
