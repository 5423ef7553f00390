// The screen side of ride control, shared by the power-meter dashboards and the trainer
// workout screen: the seven-slot tab bar's states, the end-of-ride dialog, and the order of a
// confirmed end (core end, tabs to stopped, dialog hidden, result shown, then `GPS_end`), by
// the rules of the side that started the ride.
// The ride's state itself is the core's (core/ridecontrol.h): the ride tabs show `_playing`
// as it stands, so this keeps only which of the two tab sets is up.
#pragma once

#include <QObject>
#include <QString>

#include "core/ridesummary.h"
#include "screens/appcontext.h"

namespace sw {

// Which tabs the bar shows: none yet, the navigation tabs (page 1), or the ride tabs.
enum class TabBar { None, Navigation, Ride };

class RideControls : public QObject {
    Q_OBJECT
    // State of the tab bar: 1 navigation, 2 stopped, 3 riding, 4 paused; 0 nothing shown.
    Q_PROPERTY(int tabState READ tabState NOTIFY tabsChanged)
    Q_PROPERTY(bool navigationShown READ navigationShown NOTIFY tabsChanged)
    Q_PROPERTY(bool playShown READ playShown NOTIFY tabsChanged)
    Q_PROPERTY(bool stopShown READ stopShown NOTIFY tabsChanged)
    Q_PROPERTY(bool pauseShown READ pauseShown NOTIFY tabsChanged)
    Q_PROPERTY(bool resumeShown READ resumeShown NOTIFY tabsChanged)
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogChanged)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY dialogChanged)
    // The dialog's answers, in the language of its title.
    Q_PROPERTY(QString yesText READ yesText NOTIFY dialogChanged)
    Q_PROPERTY(QString noText READ noText NOTIFY dialogChanged)
    // The ride is paused, whichever tabs are up: its clock shows it.
    Q_PROPERTY(bool paused READ paused NOTIFY tabsChanged)

public:
    // `side`: the side whose rides Play starts here. Whichever side's screen ends a ride, it
    // is filed, ended and shown by the rules of the side that started it (`rideSide`).
    RideControls(AppContext& app, const RideState& ride, RideKind side, QObject* parent = nullptr);

    // `tabSet`: every slot hidden, then those of `bar` shown.
    void tabSet(TabBar bar);
    // The title and, in the same language, the answers.
    void setDialogTitle(const QString& title);

    int tabState() const;
    bool navigationShown() const { return m_bar == TabBar::Navigation; }
    bool playShown() const { return ridePlaying(Playing::Stopped); }
    bool stopShown() const { return m_bar == TabBar::Ride && !ridePlaying(Playing::Stopped); }
    bool pauseShown() const { return ridePlaying(Playing::Riding); }
    bool resumeShown() const { return ridePlaying(Playing::Paused); }
    bool dialogOpen() const { return m_dialogOpen; }
    QString dialogTitle() const { return m_dialogTitle; }
    QString yesText() const { return m_yesText; }
    QString noText() const { return m_noText; }
    bool paused() const { return m_ride._playing == Playing::Paused; }

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void resume();
    // Opens the end-of-ride dialog; the ride goes on counting meanwhile.
    Q_INVOKABLE void stop();
    Q_INVOKABLE void confirmEnd();
    Q_INVOKABLE void cancelEnd();

signals:
    void tabsChanged();
    void dialogChanged();

private:
    void showDialog(bool open);
    // The ride tabs are up and the ride is in `playing`.
    bool ridePlaying(Playing playing) const;

    AppContext& m_app;
    const RideState& m_ride;
    RideKind m_side;
    TabBar m_bar = TabBar::None;
    bool m_dialogOpen = false;
    QString m_dialogTitle;
    QString m_yesText;
    QString m_noText;
};

}  // namespace sw
