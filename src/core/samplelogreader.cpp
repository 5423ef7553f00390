/*
 * Turns the text of a sample log into samples, one line at a time. The entry points for a single
 * line and for a whole text both go through parseLine, so they accept and refuse the same lines.
 * Reading from a path only adds the loading of the file in front.
 */
#include "core/samplelogreader.h"

#include <array>
#include <cmath>

#include "core/datafile.h"
#include "core/numbers.h"

namespace sw {

namespace {

constexpr std::size_t kColumns = 9;

// The caller lends the fields buffer, which is emptied here, so that a whole log reuses one
// vector. The sample is written only after all seven numbers have parsed.
bool parseLine(std::string_view line, std::vector<std::string>& fields, ExportSample& out) {
    fields.clear();
    split(line, ',', fields);
    if (fields.size() != kColumns) return false;
    std::array<double, 7> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<double> n = toNumber(fields[i]);
        if (!n) return false;
        numbers[i] = *n;
    }
    // sampleLine writes its first seven columns in this order, so the two must change together.
    out = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6]};
    const std::optional<double> lon = toNumber(fields[7]);
    const std::optional<double> lat = toNumber(fields[8]);
    // A longitude of 200 drops the position but keeps the line's seven figures; a NaN fails these
    // comparisons as well.
    if (lon && lat && std::fabs(*lon) <= 180 && std::fabs(*lat) <= 90) {
        out.hasPosition = true;
        out.lon = *lon;
        out.lat = *lat;
    }
    return true;
}

}  // namespace

std::optional<ExportSample> parseSampleLine(std::string_view line) {
    std::vector<std::string> fields;
    ExportSample sample;
    if (!parseLine(line, fields, sample)) return std::nullopt;
    return sample;
}

std::vector<ExportSample> parseSampleLog(std::string_view text) {
    std::vector<ExportSample> samples;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos;
         start = end + 1, end = text.find('\n', start)) {
        ExportSample sample;
        if (parseLine(text.substr(start, end - start), fields, sample)) samples.push_back(sample);
    }
    return samples;
}

// An empty vector means that the file was read but held no data line, unlike nullopt.
std::optional<std::vector<ExportSample>> readSampleLog(const std::string& path) {
    const std::optional<std::string> text = readDataFile(path);
    if (!text) return std::nullopt;
    return parseSampleLog(*text);
}

}  // namespace sw
