#include "app/timedguiapplication.h"

#include <QThread>

namespace sw {

bool TimedGuiApplication::notify(QObject* receiver, QEvent* event) {
    // Qt delivers the events of every thread through here, the image decoder's among them:
    // only the UI thread's are its work.
    if (!m_times || QThread::currentThread() != thread())
        return QGuiApplication::notify(receiver, event);
    const FrameTimes::Unit unit(m_times);
    return QGuiApplication::notify(receiver, event);
}

}  // namespace sw
