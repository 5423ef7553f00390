// Watches the window's input for who moves the focus: a Tab or Shift+Tab hands it to the
// keyboard (the focus ring shows), a touch or a click takes it back (the ring goes), as on
// the desktop's own toolkits.
#pragma once

#include <QObject>

namespace sw {

class Focus;

class KeyboardUse : public QObject {
public:
    explicit KeyboardUse(Focus& focus) : m_focus(focus) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Focus& m_focus;
};

}  // namespace sw
