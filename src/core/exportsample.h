// One line of the ride sample log as the activity files read it: its columns as numbers.
#pragma once

namespace sw {

struct ExportSample {
    // Power meter: seconds since the start, pauses included; trainer: riding seconds.
    double secs = 0;
    double cad = 0;
    double hr = 0;
    double km = 0;
    double kmh = 0;
    double power = 0;
    double balance = 50;  // the left crank's share, %
    bool hasPosition = false;
    double lat = 0;  // degrees
    double lon = 0;
};

}  // namespace sw
