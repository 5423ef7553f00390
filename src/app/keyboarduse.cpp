/*
 * Switches the focus between keyboard and pointer use as input events pass through, consuming none
 * of them: the base filter's false lets each go on to its receiver.
 */
#include "app/keyboarduse.h"

#include <QEvent>
#include <QKeyEvent>

#include "runtime/focus.h"

namespace sw {

bool KeyboardUse::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt reports Shift+Tab as Key_Backtab.
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) m_focus.setKeyboard(true);
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            m_focus.setKeyboard(false);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sw
