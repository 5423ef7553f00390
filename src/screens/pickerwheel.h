// The picker wheel: a column of labels dragged or flicked along the wheel's own axis that
// coasts, snaps and glides to rest with one row centred and highlighted. This is the model;
// qml/components/PickerWheel.qml draws it and forwards the touches of the finger that began
// on it (began / moved / ended in window coordinates, the view keeping the grab so a drag
// goes on when the finger leaves the wheel).
//
// Two variants: `Five` (`_myPickerWheel`, five rows, every wheel glides under the shared tag
// "transTag") and `Three` (`_myPickerWheel_in3`, three rows, a tag of its own per wheel,
// `onTouch`). The model runs its own per-frame listener, which unregisters itself on the
// first frame after the owner (the screen holding the wheel) or the model has gone.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "runtime/runtime.h"

namespace sw {

enum class PickerVariant {
    Five,   // _myPickerWheel
    Three,  // _myPickerWheel_in3
};

struct WheelColor {
    double r = 0, g = 0, b = 0, a = 1;
    // 1 component: grey; 2: grey and alpha; 3: red, green, blue; 4: with alpha.
    static WheelColor of(std::initializer_list<double> components);
    // "#AARRGGBB", as QML takes colours.
    QString name() const;
};

// A row's label: a text, or a number shown and returned in its shortest text form.
struct WheelLabel {
    WheelLabel(std::string t) : text(std::move(t)) {}
    WheelLabel(const char* t) : text(t) {}
    WheelLabel(double number);
    WheelLabel(int number) : WheelLabel(static_cast<double>(number)) {}
    std::string text;
};

struct WheelTouch {
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase;
    double x = 0, y = 0;  // window coordinates
};

// The options record; what the caller leaves out keeps the default given here.
struct PickerWheelOptions {
    std::vector<WheelLabel> labels;  // required, at least one
    double width = 200;
    double height = 200;
    double fontSize = 20;
    std::string font;              // "" is the platform's default font
    std::string align = "center";  // "left", "right", anything else centres
    int startIndex = 1;            // 1..labels
    WheelColor fontColor{0.5, 0.5, 0.5, 1};
    WheelColor fontColorSelected{1, 1, 1, 1};
    WheelColor columnColor{0, 0, 0, 1};
    double rotation = 0;  // degrees, about the wheel's centre
    // The column glides from the first row to `startIndex` when built; a wheel built out of
    // sight starts at rest there instead, so the rider never meets it mid-glide.
    bool glideIn = true;
    // `Three` only: every touch event that reaches the wheel, before the wheel handles it.
    std::function<void(const WheelTouch&)> onTouch;
};

class PickerWheel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(int visibleRows READ visibleRows CONSTANT)
    Q_PROPERTY(double boxWidth READ boxWidth CONSTANT)
    Q_PROPERTY(double boxHeight READ boxHeight CONSTANT)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(double fontSize READ fontSize CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(QString align READ align CONSTANT)
    Q_PROPERTY(QString fontColor READ fontColor CONSTANT)
    Q_PROPERTY(QString fontColorSelected READ fontColorSelected CONSTANT)
    Q_PROPERTY(QString columnColor READ columnColor CONSTANT)
    Q_PROPERTY(QString backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QString fadeColor READ fadeColor CONSTANT)
    Q_PROPERTY(double rotation READ rotation CONSTANT)
    Q_PROPERTY(double offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(int highlightedRow READ highlightedRow NOTIFY stateChanged)
    Q_PROPERTY(int selectedIndex READ getIndex NOTIFY stateChanged)
    Q_PROPERTY(QString selectedValue READ selectedValue NOTIFY stateChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY stateChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY stateChanged)
    Q_PROPERTY(bool moved READ moved NOTIFY stateChanged)

public:
    // `owner` is the screen holding the wheel; once it has gone the wheel stops listening.
    PickerWheel(Runtime& rt, PickerVariant variant, PickerWheelOptions options,
                std::weak_ptr<const void> owner, QObject* parent = nullptr);
    ~PickerWheel() override;

    // The record with every default filled in.
    const PickerWheelOptions& options() const { return m_options; }
    PickerVariant variant() const { return m_variant; }
    const std::string& tweenTag() const { return m_tag; }

    std::string getValue() const { return m_value; }
    int getIndex() const { return m_index; }
    // The settled flag (1 once a row is selected), not a speed: callers learn from it that
    // the user has finished choosing.
    int getSpeed() const { return m_settled ? 1 : 0; }
    // Selects row `index` from the program; `onTouch` is not called.
    Q_INVOKABLE void setIndex(int index);

    // The view's touch events. `localX`, `localY`: the release point in the wheel's own box,
    // from its centre and unrotated, to find the row under the finger.
    Q_INVOKABLE void touchBegan(double x, double y);
    Q_INVOKABLE void touchMoved(double x, double y);
    Q_INVOKABLE void touchEnded(double x, double y, double localX, double localY);
    Q_INVOKABLE void touchCancelled(double x, double y);
    // An arrow key on the focused wheel: a tap on the row `rows` away from the one nearest the
    // centre line, so the screen hears it as it hears a tap.
    Q_INVOKABLE void keyStep(int rows);

    QStringList labels() const;
    int visibleRows() const { return m_variant == PickerVariant::Five ? 5 : 3; }
    int rowCount() const { return static_cast<int>(m_options.labels.size()); }
    double boxWidth() const { return m_options.width; }
    double boxHeight() const { return m_options.height; }
    double rowHeight() const { return m_options.height / visibleRows(); }
    double fontSize() const { return m_options.fontSize; }
    QString fontFamily() const { return QString::fromStdString(m_options.font); }
    QString align() const { return QString::fromStdString(m_options.align); }
    QString fontColor() const { return m_options.fontColor.name(); }
    QString fontColorSelected() const { return m_options.fontColorSelected.name(); }
    QString columnColor() const { return m_options.columnColor.name(); }
    QString backgroundColor() const;
    QString fadeColor() const;
    double rotation() const { return m_options.rotation; }

    double offset() const { return m_offset; }
    int highlightedRow() const { return m_highlighted; }
    QString selectedValue() const { return QString::fromStdString(m_value); }
    bool settled() const { return m_settled; }
    bool dragging() const { return m_dragging; }
    bool moved() const { return m_moved; }
    double speed() const { return m_speed; }
    const std::array<double, 5>& history() const { return m_history; }

signals:
    void offsetChanged();
    void stateChanged();

private:
    void select(int index);
    void frame();
    void setOffset(double offset);
    // The drag coordinate: the touch projected on the wheel's own vertical axis.
    double along(double x, double y) const;
    void touched(WheelTouch::Phase phase, double x, double y);

    Runtime& m_rt;
    PickerVariant m_variant;
    PickerWheelOptions m_options;
    std::string m_tag;
    std::shared_ptr<const void> m_self = std::make_shared<int>(0);

    double m_offset = 0;
    double m_speed = 0;
    std::array<double, 5> m_history{};
    std::string m_value;
    int m_index = 1;
    int m_highlighted = 0;  // row drawn in fontColorSelected, 0 for none
    bool m_settled = false;
    bool m_dragging = false;
    bool m_moved = false;
    double m_anchor = 0;  // the touch's start on the wheel's axis
    double m_anchorOffset = 0;
    double m_startX = 0, m_startY = 0;
};

}  // namespace sw
