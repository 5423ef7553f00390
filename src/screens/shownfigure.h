// A number a screen shows, and its text. The latest number is taken every frame, which costs
// nothing; the text is formatted only when the number changed and someone looks: when it is
// read, or when the screen publishes the page it stands on. So a value on a page that is not
// on screen is neither formatted nor announced, and is still current when it is read.
#pragma once

#include <QString>

#include "core/numbers.h"

namespace sw {

// The texts most live values take: a number, and a duration on the clock.
inline QString numberText(double x) {
    return QString::fromStdString(formatNumber(x));
}
inline QString clockText(double secs) {
    return QString::fromStdString(timeText(secs));
}

class ShownFigure {
public:
    using Format = QString (*)(double);

    // Without a format the figure is a plain number (a position, a count of segments).
    explicit ShownFigure(Format format = nullptr) : m_format(format) {}

    void take(double v) {
        m_latest = v;
        m_taken = true;
    }
    // The text must be formatted again, as when a unit changed.
    void reformat() { m_settled = false; }
    // Changed since it was last settled (a number that is not a number always is).
    bool stale() const { return m_taken && (!m_settled || !(m_latest == m_value)); }
    // Formats the latest number when it is stale; what a reader of the text is then shown.
    void settle() const {
        if (!stale()) return;
        m_value = m_latest;
        m_settled = true;
        if (m_format) m_text = m_format(m_value);
    }
    const QString& text() const {
        settle();
        return m_text;
    }
    double number() const { return m_latest; }

private:
    Format m_format;
    double m_latest = 0;
    bool m_taken = false;
    mutable double m_value = 0;
    mutable bool m_settled = false;
    mutable QString m_text;
};

}  // namespace sw
