#include "screens/pickerwheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numbers.h"

namespace sw {

namespace {

constexpr double kGlideMs = 300;

int channel(double c) {
    return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
}

}  // namespace

WheelColor WheelColor::of(std::initializer_list<double> components) {
    const std::vector<double> c(components);
    switch (c.size()) {
        case 1:
            return {c[0], c[0], c[0], 1};
        case 2:
            return {c[0], c[0], c[0], c[1]};
        case 3:
            return {c[0], c[1], c[2], 1};
        case 4:
            return {c[0], c[1], c[2], c[3]};
        default:
            return {};
    }
}

QString WheelColor::name() const {
    return QString::asprintf("#%02X%02X%02X%02X", channel(a), channel(r), channel(g), channel(b));
}

WheelLabel::WheelLabel(double number) : text(formatNumber(number)) {}

PickerWheel::PickerWheel(Runtime& rt, PickerVariant variant, PickerWheelOptions options,
                         std::weak_ptr<const void> owner, QObject* parent)
    : QObject(parent), m_rt(rt), m_variant(variant), m_options(std::move(options)) {
    m_tag = m_variant == PickerVariant::Five ? "transTag"
                                             : "tag" + std::to_string(m_rt.random(1, 65535));
    if (!m_options.glideIn) m_offset = -rowHeight() * (m_options.startIndex - 1);
    select(m_options.startIndex);

    // The id lives outside the wheel: the listener removes itself after the wheel has gone.
    auto id = std::make_shared<ListenerId>(0);
    *id = m_rt.frames().add(
        [this, self = std::weak_ptr<const void>(m_self), owner, id, &frames = m_rt.frames()] {
            // Checked before `this` is touched: the wheel may be gone with its screen.
            if (self.expired() || owner.expired()) {
                frames.remove(*id);
                return;
            }
            frame();
        });
}

PickerWheel::~PickerWheel() = default;

QStringList PickerWheel::labels() const {
    QStringList out;
    for (const WheelLabel& label : m_options.labels) out << QString::fromStdString(label.text);
    return out;
}

QString PickerWheel::backgroundColor() const {
    // A fully transparent background would take no touches.
    WheelColor c = m_options.columnColor;
    if (c.a == 0) c.a = 0.01;
    return c.name();
}

QString PickerWheel::fadeColor() const {
    WheelColor c = m_options.columnColor;
    c.a = 0;
    return c.name();
}

void PickerWheel::setOffset(double offset) {
    m_offset = offset;
    emit offsetChanged();
}

void PickerWheel::select(int index) {
    m_value = m_options.labels.at(static_cast<std::size_t>(index - 1)).text;
    m_index = index;
    m_settled = true;
    m_highlighted = index;
    emit stateChanged();

    TweenSpec glide;
    glide.from = m_offset;
    glide.to = -rowHeight() * (index - 1);
    glide.durationMs = kGlideMs;
    glide.easing = Easing::OutCubic;
    glide.tag = m_tag;
    glide.apply = [this](double v) { setOffset(v); };
    m_rt.tweens().start(withOwner(std::move(glide), m_self));
}

void PickerWheel::setIndex(int index) {
    m_highlighted = 0;
    select(index);
}

double PickerWheel::along(double x, double y) const {
    const double r = m_options.rotation * std::numbers::pi / 180.0;
    return y * std::cos(r) - x * std::sin(r);
}

void PickerWheel::touched(WheelTouch::Phase phase, double x, double y) {
    if (m_variant == PickerVariant::Three && m_options.onTouch)
        m_options.onTouch(WheelTouch{phase, x, y});
}

void PickerWheel::touchBegan(double x, double y) {
    touched(WheelTouch::Phase::Began, x, y);
    // In the first variant the tag is shared: this also stops any other wheel's glide. The
    // column stays where the glide stopped, so a tap takes the row the finger is on.
    m_rt.tweens().cancelTag(m_tag);
    m_history.fill(m_offset);
    m_startX = x;
    m_startY = y;
    m_highlighted = 0;
    m_settled = false;
    m_dragging = true;
    m_moved = false;
    m_anchor = along(x, y);
    m_anchorOffset = m_offset;
    emit stateChanged();
}

void PickerWheel::touchMoved(double x, double y) {
    touched(WheelTouch::Phase::Moved, x, y);
    if (!m_moved && std::abs(x - m_startX) + std::abs(y - m_startY) > m_options.height / 20) {
        m_moved = true;
        emit stateChanged();
    }
    // No limit at either end: the column follows the finger.
    if (m_dragging) setOffset(m_anchorOffset + (along(x, y) - m_anchor));
}

void PickerWheel::touchEnded(double x, double y, double localX, double localY) {
    touched(WheelTouch::Phase::Ended, x, y);
    const double h = rowHeight();
    // The mask clips the rows to the box: outside it the finger is on no row.
    const bool inBox =
        std::abs(localX) <= m_options.width / 2 && std::abs(localY) <= m_options.height / 2;
    const int row = static_cast<int>(std::floor((localY - m_offset) / h + 0.5)) + 1;
    const bool onRow = inBox && row >= 1 && row <= rowCount();
    if (onRow && !m_moved && std::abs(h * (row - 1) + m_offset) < m_options.height / 2) select(row);
    if (m_dragging) {
        m_dragging = false;
        emit stateChanged();
    }
}

void PickerWheel::touchCancelled(double x, double y) {
    touched(WheelTouch::Phase::Cancelled, x, y);
    if (m_dragging) {
        m_dragging = false;
        emit stateChanged();
    }
}

void PickerWheel::keyStep(int rows) {
    const double h = rowHeight();
    const int nearest =
        std::clamp(static_cast<int>(std::floor(-m_offset / h + 1.5)), 1, rowCount());
    const int row = std::clamp(nearest + rows, 1, rowCount());
    touchBegan(m_startX, m_startY);
    // The tap lands on that row's centre, in the box's own coordinates.
    touchEnded(m_startX, m_startY, 0, h * (row - 1) + m_offset);
}

void PickerWheel::frame() {
    const double h = rowHeight();
    const double last = -(rowCount() - 1) * h;  // -L
    if (!m_dragging && m_moved && !m_settled) {
        if (std::abs(m_speed) > m_options.height / 100) {
            setOffset(m_offset - m_speed);
            m_speed = m_speed * 19 / 20;
            if (m_offset < last || m_offset > 0) m_speed = m_speed / 2;
        } else {
            // Nearest row; exactly half-way goes to the higher index.
            const int row = static_cast<int>(std::floor(-m_offset / h + 1.5));
            select(std::clamp(row, 1, rowCount()));
        }
    }
    if (m_dragging) {
        std::rotate(m_history.begin(), m_history.begin() + 1, m_history.end());
        m_history.back() = m_offset;
        // Half the distance travelled over the last four frames.
        m_speed = (m_history.front() - m_offset) / 2;
    }
}

}  // namespace sw
