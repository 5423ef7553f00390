#include "app/timedguiapplication.h"

namespace sw {

bool TimedGuiApplication::notify(QObject* receiver, QEvent* event) {
    const FrameTimes::Unit unit(m_times);
    return QGuiApplication::notify(receiver, event);
}

}  // namespace sw
