// The desktop window's first size: the phone's logical size (`--size`) scaled, up or down, to
// fill nine tenths of the desktop's free area in its tighter direction, keeping its shape. The
// views lay out at the logical size and the window scales them to whatever size it has.
#pragma once

#include <QSize>

namespace sw {

// `logical` itself when the desktop's free area is unknown (empty).
QSize fittedWindowSize(QSize logical, QSize available);

}  // namespace sw
