/*
 * Turns a ride's samples into equally long series with one mean for each riding second. A first
 * pass moves a riding clock on by the time between lines and adds each line to the sums of the
 * second it falls in. A second pass divides those sums by their line counts.
 */
#include "core/ridingseconds.h"

#include <cmath>

namespace sw {

namespace {

struct SecondSums {
    double power = 0, cad = 0, hr = 0, kmh = 0, balance = 0;
    int lines = 0;
};

}  // namespace

RidingSeconds ridingSeconds(const std::vector<ExportSample>& samples) {
    RidingSeconds out;
    if (samples.empty()) return out;
    std::vector<SecondSums> sums;
    std::vector<std::size_t> pauses;
    // The riding time of the line at hand; a log starts at its first line's fraction of a
    // second, so that its seconds fall where the log's own do.
    const double first = samples.front().secs;
    // A first time of 12.4 gives 0.4, so a line at 13.1 lands in second 1. A negative or
    // non-finite first time starts the clock at 0.
    double riding = std::isfinite(first) && first >= 0 ? first - std::floor(first) : 0;
    double previous = first;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const ExportSample& s = samples[i];
        if (i > 0) {
            const double step = s.secs - previous;
            if (step > kPauseJump) {
                // Moving on to a fresh second keeps the lines before and after the pause out of
                // one mean: 41.6 becomes 42, and 42 is noted as the pause.
                riding = std::floor(riding) + 1;
                pauses.push_back(static_cast<std::size_t>(riding));
            } else if (step > 0) {
                riding += step;
            }
        }
        // A non-finite time is not kept, so the next step is measured from the last finite one.
        if (std::isfinite(s.secs)) previous = s.secs;
        const auto second = static_cast<std::size_t>(riding);
        if (sums.size() <= second) sums.resize(second + 1);
        SecondSums& sum = sums[second];
        sum.power += s.power;
        sum.cad += s.cad;
        sum.hr += s.hr;
        sum.kmh += s.kmh;
        sum.balance += s.balance;
        ++sum.lines;
    }
    const std::size_t n = sums.size();
    for (auto* series : {&out.power, &out.cad, &out.hr, &out.kmh, &out.balance}) series->resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const SecondSums& sum = sums[k];
        // Lines at 5.8 and 7.1 leave second 6 empty, which then takes the mean of second 5.
        if (sum.lines == 0) {  // never the first second: it holds the first line
            out.power[k] = out.power[k - 1];
            out.cad[k] = out.cad[k - 1];
            out.hr[k] = out.hr[k - 1];
            out.kmh[k] = out.kmh[k - 1];
            out.balance[k] = out.balance[k - 1];
            continue;
        }
        out.power[k] = sum.power / sum.lines;
        out.cad[k] = sum.cad / sum.lines;
        out.hr[k] = sum.hr / sum.lines;
        out.kmh[k] = sum.kmh / sum.lines;
        out.balance[k] = sum.balance / sum.lines;
    }
    out.pauses = std::move(pauses);
    return out;
}

}  // namespace sw
