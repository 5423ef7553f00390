// The ride histories `recode` (power-meter rides, `myRecord`) and `recode_2` (trainer rides,
// `myTrainRecord`): one row per stored ride, newest first. A tap opens the ride's detail; a
// row held for 800 ms offers to remove the ride. One controller serves both, told apart by
// its variant. The rows outlive the screen: back from a detail, an unchanged list keeps them.
#pragma once

#include <memory>

#include "core/riderecord.h"
#include "core/sceneids.h"
#include "runtime/timers.h"
#include "screens/historyrows.h"
#include "screens/scenecontroller.h"

namespace sw {

struct HistoryVariant {
    const char* scene;
    RideKind kind;
    const char* detail;  // the scene a tap opens
    bool singleBack;     // Back knows the single-unit dashboard
};

inline constexpr HistoryVariant kPowerHistory{scene::recode, RideKind::PowerMeter,
                                              scene::recode_detail, true};
inline constexpr HistoryVariant kTrainerHistory{scene::recode_2, RideKind::Trainer,
                                                scene::recode_detail_2, false};

class RideHistory : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* rows READ rowModel CONSTANT)
    // The row under the finger, counted from 1; 0 for none.
    Q_PROPERTY(int pressedRow READ pressedRow NOTIFY touchChanged)
    // On while the remove dialog is open: releasing or tapping a row then opens nothing.
    Q_PROPERTY(bool removing READ removing NOTIFY touchChanged)
    // The month of the rows the scroll handle passes, "2019/03"; shown while the handle is
    // held and a moment after.
    Q_PROPERTY(QString scrollMonth READ scrollMonth NOTIFY scrollMonthChanged)
    Q_PROPERTY(bool scrollMonthShown READ scrollMonthShown NOTIFY scrollMonthChanged)

public:
    static constexpr double kHoldMs = 800;
    static constexpr double kMonthLingerMs = 1000;

    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : nav(s), settings(s) {}
        Navigation& nav;
        SettingsState& settings;
    };

    // `rows` is shared by every visit of the scene.
    RideHistory(AppContext& app, Parts parts, const HistoryVariant& variant,
                std::shared_ptr<HistoryRows> rows);

    void create() override;

    HistoryRows* rowModel() { return m_rows.get(); }
    int pressedRow() const { return m_pressed; }
    bool removing() const { return m_removing; }
    QString scrollMonth() const { return m_scrollMonth; }
    bool scrollMonthShown() const { return m_scrollMonthShown; }

    // A touch began on a row (from 1): the removal hold starts.
    Q_INVOKABLE void pressRow(int row);
    // The finger lifted: the hold stops (the remove dialog, once open, stays).
    Q_INVOKABLE void endTouch();
    // A touch began and ended on a row: the ride's detail, unless the remove dialog is open.
    Q_INVOKABLE void openRow(int row);
    // The Delete key on a focused row: as a hold of it, the remove dialog at once.
    Q_INVOKABLE void removeKey(int row);
    // The list took the touch over to scroll, or the system took it away.
    Q_INVOKABLE void cancelTouch();
    // The scroll handle, held, has brought row `topRow` (from 1) to the top of the list.
    Q_INVOKABLE void scrollHandleMoved(int topRow);
    // The handle was let go: its month stays a moment.
    Q_INVOKABLE void scrollHandleReleased();
    Q_INVOKABLE void goBack();
    void backKey() override { goBack(); }

signals:
    // After the rows were made anew, once the model has told its views.
    void rowsReset();
    void touchChanged();
    void scrollMonthChanged();

private:
    Parts m_parts;
    void fillRows();
    void holdCompleted();
    void removeAnswered(int button, int row);
    void stopHold();
    void setTouch(int pressed, bool removing);
    void showScrollMonth(QString month, bool shown);

    HistoryVariant m_variant;
    std::shared_ptr<HistoryRows> m_rows;
    TimerId m_hold = 0;
    int m_pressed = 0;
    bool m_removing = false;
    QString m_scrollMonth;
    bool m_scrollMonthShown = false;
    TimerId m_monthLinger = 0;
};

}  // namespace sw
