// The samples of the running ride that its activity files can use, kept in memory as the ride
// logs them, so that its end makes the files without reading the log back. Of the lines
// logged in one whole second only the last can become that second's track point, and a line
// whose second runs behind the latest never does: only the candidates are kept, one a second
// at most (a 24-hour ride keeps some 7 MiB).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/exportsample.h"

namespace sw {

class RideSamples {
public:
    void clear();
    // One logged data line, line feed included or not. A line the log reader would skip is
    // skipped here too.
    void add(std::string_view line);
    // The kept samples, those read before `positionsFrom` samples had been read without their
    // position (as the log reader's samples are for a stored ride). Leaves this empty.
    std::vector<ExportSample> take(std::size_t positionsFrom);

private:
    std::vector<ExportSample> m_samples;
    // The number of samples read before each kept one.
    std::vector<std::size_t> m_readBefore;
    std::size_t m_read = 0;
};

}  // namespace sw
