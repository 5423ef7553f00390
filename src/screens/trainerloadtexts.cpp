#include "screens/trainerloadtexts.h"

namespace sw {

SetTargetPower ergTargetRequest(int watts) {
    return {static_cast<std::int16_t>(watts)};
}

SimulationParameters simParametersRequest(int windKmh, int slopeTenths) {
    // floor(k × 1000 / 3.6) in whole numbers: 10 km/h is 2777, never 2776 from a rounding.
    const int wind = windKmh * 10000 / 36;
    const int grade = slopeTenths * 10;
    return {static_cast<std::int16_t>(wind), static_cast<std::int16_t>(grade), 0, 0};
}

}  // namespace sw
