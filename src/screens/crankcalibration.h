// The crank calibration screen `calibration`: Offset asks the linked crank to take its offset
// and puts up the waiting overlay (the black layer and the spinner beneath the screen) for up
// to 10 s. A reply is shown as it came; a success reply ends the wait (an offset reply also
// fills the bar), and so does Close. Rebuilt on every visit.
#pragma once

#include <QString>

#include "core/sceneids.h"
#include "runtime/framelisteners.h"
#include "screens/scenecontroller.h"

namespace sw {

class CrankCalibration : public sw::SceneController {
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // The progress bar's fill, 0.001 to 1, and its percentage as the last frame set it.
    Q_PROPERTY(double fill READ fill NOTIFY progressChanged)
    Q_PROPERTY(QString percent READ percent NOTIFY progressChanged)

public:
    static constexpr double kTimeoutMs = 10000;
    static constexpr double kStartFill = 0.001;
    static constexpr const char* kTimeoutTag = "caliTag";

    // The parts of the state record it reads or writes.
    struct Parts {
        explicit Parts(AppState& s) : display(s), callbacks(s) {}
        DisplayObjects& display;
        CallbackSlots& callbacks;
    };

    CrankCalibration(AppContext& app, Parts parts)
        : SceneController(app, scene::calibration, "CrankCalibration"), m_parts(parts) {}

    void create() override;
    void didHide() override;

    QString message() const { return m_message; }
    double fill() const { return m_fill; }
    QString percent() const { return m_percent; }

    Q_INVOKABLE void offset();
    Q_INVOKABLE void close();

signals:
    void messageChanged();
    void progressChanged();

private:
    Parts m_parts;
    // `calibration_back`.
    void reply(const std::string& text);
    void setMessage(const QString& text);
    // Cancels every running time-out and takes the overlay down.
    void endWait();
    void enterFrame();

    QString m_message;
    double m_fill = kStartFill;
    QString m_percent = "0%";
    ListenerId m_listener = 0;
};

}  // namespace sw
