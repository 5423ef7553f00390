/*
 * Turns successive position fixes into GPS events by measuring each against the one before.
 */
#include "host/position/gpstrack.h"

namespace sw::gps {

GpsFix Track::next(const Fix& fix) {
    const GeoPoint here{fix.latitude, fix.longitude};
    const double metres = m_last ? greatCircleMetres(m_last->point, here) : 0;
    const double elapsed = m_last ? fix.seconds - m_last->seconds : 0;
    // Replaced only after both differences are taken from the old fix.
    m_last = Last{here, fix.seconds};
    const double metresPerSecond = fix.speedMps  ? *fix.speedMps
                                   : elapsed > 0 ? metres / elapsed
                                                 : 0;
    // 50 m in 5 s gives 0.05 km and 36 km/h.
    return GpsFix{degreesText(fix.latitude), degreesText(fix.longitude), metres / 1000,
                  metresPerSecond * 3.6};
}

}  // namespace sw::gps
