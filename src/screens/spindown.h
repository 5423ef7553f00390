// The spin-down `spindown`: leads the rider through the trainer's two coast-down runs. The
// rider speeds up past 45 km/h, stops pedalling and lets the flywheel coast below 10 km/h;
// the trainer answers the first run with "c200…", which starts the second, and the second
// with its result. The status (0 to 6) moves by the table in spindown.cpp: Start, the speed
// on every frame, and the trainer's answers. While a run is under way, Back and Done ask
// before they stop it, so a rider who cannot reach the speed or whose trainer stays silent
// can still leave.
#pragma once

#include <QString>
#include <string>

#include "core/sceneids.h"
#include "runtime/framelisteners.h"
#include "screens/scenecontroller.h"

namespace sw {

struct SpindownStep;

class Spindown : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(int status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY statusChanged)
    // Start acts only before a run: the button shows it.
    Q_PROPERTY(bool startable READ startable NOTIFY statusChanged)
    Q_PROPERTY(QString header READ header NOTIFY textsChanged)
    Q_PROPERTY(QString targetSpeedLine READ targetSpeedLine NOTIFY textsChanged)
    Q_PROPERTY(QString currentSpeedLine READ currentSpeedLine NOTIFY speedChanged)

public:
    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : live(s), load(s), callbacks(s) {}
        const LiveSlots& live;
        TrainerLoadState& load;
        CallbackSlots& callbacks;
    };

    Spindown(AppContext& app, Parts parts)
        : SceneController(app, scene::spindown, "Spindown"), m_parts(parts) {}
    ~Spindown() override;

    void create() override;
    void didHide() override;

    int status() const { return m_status; }
    bool startable() const { return m_status == 0; }
    QString statusTitle() const { return m_statusTitle; }
    QString header() const;
    QString targetSpeedLine() const;
    QString currentSpeedLine() const { return m_speedLine; }

    // Release of the Start button.
    Q_INVOKABLE void start();
    // The back icon and the Done button do the same.
    Q_INVOKABLE void back() { leave(); }
    void backKey() override { back(); }
    Q_INVOKABLE void done() { leave(); }

    // `spindown_back`: the trainer's answer.
    void answer(const std::string& reply);

signals:
    void statusChanged();
    void speedChanged();

private:
    Parts m_parts;
    void enterFrame();
    void take(const SpindownStep& step);
    void setTitle(const QString& title);
    void leave();
    // OK on the stop question: the run ends where it is and the screen goes, so nothing
    // more is sent.
    void stop();

    ListenerId m_listener = 0;
    int m_status = 0;
    bool m_asking = false;
    QString m_statusTitle;
    QString m_speedLine;
};

}  // namespace sw
