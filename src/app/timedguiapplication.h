// The Qt application that can time each event it delivers on the UI thread as a unit of
// UI-thread work: a touch with all it sets off, a timer, a frame swapped, a posted call.
// Events of other threads are not timed. The frame log (FrameTimes) is handed to it when
// SPOKEWISE_FRAME_TIMES names a file.
#pragma once

#include <QGuiApplication>

#include "app/frametimes.h"

namespace sw {

class TimedGuiApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    // Null times nothing.
    void timeEvents(FrameTimes* times) { m_times = times; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    FrameTimes* m_times = nullptr;
};

}  // namespace sw
