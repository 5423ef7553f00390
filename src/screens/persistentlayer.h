// The display objects that lie beneath every scene (backdrop, title, logo, `white_debug`,
// battery icons, `BG_black`, `loading_pic`), the screen metrics the views lay out with, and
// the keyboard focus. The core writes the objects' state as plain fields; `sync` publishes
// what changed since the last call.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include "screens/appcontext.h"

namespace sw {

class PersistentLayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(double W READ W CONSTANT)
    Q_PROPERTY(double H READ H CONSTANT)
    Q_PROPERTY(double WH READ WH CONSTANT)
    Q_PROPERTY(double picScale READ picScale CONSTANT)
    Q_PROPERTY(double testAlpha READ testAlpha CONSTANT)
    Q_PROPERTY(bool whiteDebug READ whiteDebug NOTIFY changed)
    Q_PROPERTY(QVariantList batteryPic READ batteryPic NOTIFY changed)
    Q_PROPERTY(QVariantList batteryPicL READ batteryPicL NOTIFY changed)
    Q_PROPERTY(bool blackLayer READ blackLayer NOTIFY changed)
    Q_PROPERTY(double blackLayerOpacity READ blackLayerOpacity NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(double loadingRotation READ loadingRotation NOTIFY loadingRotationChanged)
    Q_PROPERTY(QString focusField READ focusField NOTIFY focusFieldChanged)
    // The keyboard moves the focus through the controls: the focus ring is drawn.
    Q_PROPERTY(bool keyboardFocus READ keyboardFocus NOTIFY keyboardFocusChanged)
    // Opacity of a paused ride's clock: dimmed, blinking slowly with the frame clock.
    Q_PROPERTY(double pausedOpacity READ pausedOpacity NOTIFY pausedOpacityChanged)
    // The Share notice: what came of the last mail, shown for 3 s over every scene.
    Q_PROPERTY(QString shareNotice READ shareNotice NOTIFY shareNoticeChanged)
    Q_PROPERTY(double shareNoticeOpacity READ shareNoticeOpacity NOTIFY shareNoticeChanged)

public:
    // The parts of the state record it reads.
    struct Parts {
        explicit Parts(const AppState& s) : screen(s), display(s) {}
        const ScreenMetrics& screen;
        const DisplayObjects& display;
    };

    PersistentLayer(AppContext& app, Parts parts);

    // Starts the spinner's endless turn (tag "timeTag").
    void startSpinner();
    // Publishes the objects' state when it changed.
    void sync();

    double W() const { return m_parts.screen.W; }
    double H() const { return m_parts.screen.H; }
    double WH() const { return m_parts.screen.WH; }
    double picScale() const { return m_parts.screen._picScale; }
    double testAlpha() const { return m_parts.screen.testAlpha; }
    bool whiteDebug() const { return m_shown.white_debug; }
    QVariantList batteryPic() const;
    QVariantList batteryPicL() const;
    bool blackLayer() const { return m_shown.BG_black; }
    double blackLayerOpacity() const { return m_shown.BG_black_alpha; }
    bool loading() const { return m_shown.loading_pic; }
    double loadingRotation() const { return m_rotation; }
    QString focusField() const { return QString::fromStdString(m_app.rt.focus().current()); }
    bool keyboardFocus() const { return m_app.rt.focus().keyboard(); }
    double pausedOpacity() const;
    QString shareNotice() const { return m_notice; }
    double shareNoticeOpacity() const { return m_noticeOpacity; }

    // The view reports which text field took or gave up the keyboard.
    Q_INVOKABLE void setFocusField(const QString& field);

signals:
    void changed();
    void loadingRotationChanged();
    void focusFieldChanged();
    void keyboardFocusChanged();
    void pausedOpacityChanged();
    void shareNoticeChanged();

private:
    struct Shown {
        bool white_debug = false;
        std::array<bool, 3> batteryPic{};
        std::array<bool, 3> batteryPic_L{};
        bool BG_black = false;
        double BG_black_alpha = 0.5;
        bool loading_pic = false;
        bool operator==(const Shown&) const = default;
    };
    void turn();
    void showShareNotice();

    AppContext& m_app;
    Parts m_parts;
    Shown m_shown;
    double m_rotation = 0;
    bool m_blinkBright = true;
    QString m_notice;
    double m_noticeOpacity = 0;
    int m_noticeCount = 0;  // the notices shown, against the state's count
    TimerId m_noticeTimer = 0;
};

}  // namespace sw
