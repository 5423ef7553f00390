// The position source over Qt Positioning: the system's own (GeoClue2 on Linux phones and
// laptops), or with SPOKEWISE_NMEA_LOG=FILE a recorded NMEA log replayed at its own pace by Qt
// Positioning's NMEA plugin.
#pragma once

#include <memory>

#include "host/position/positionsource.h"

namespace sw::gps {

std::unique_ptr<Source> makeQtSource();

}  // namespace sw::gps
