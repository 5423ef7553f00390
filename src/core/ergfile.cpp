/*
 * Turns the text of a sectioned workout file into a plan of timed steps, or a refusal.
 * parseErgFile walks the lines once, and the bracketed tag last met decides which reader takes
 * each line; all readers add to one Reading. Nothing is scaled during the walk: stepsOf runs after
 * the last line, pairs neighbouring points into steps and leaves the last word to checkedPlan. The
 * unit and FTP in force are therefore the last ones read, wherever the header stands.
 */
#include "core/ergfile.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers.h"

namespace sw {

namespace {

enum class Section { None, Header, Data, Text };

// The value stays in the file's own unit until stepsOf scales it.
struct Point {
    double minute = 0;
    double value = 0;
};

// The result is a view into `s`, so whatever must outlive the text is copied into a string.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Changes ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 names, pass
// through.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The blank-separated words of a line.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const auto start = line.find_first_not_of(" \t", i);
        if (start == std::string_view::npos) break;
        auto end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        out.push_back(line.substr(start, end - start));
        i = end;
    }
    return out;
}

// Starts with the caller's unit and fallback name, which header lines may replace.
struct Reading {
    std::string name;
    PointUnit unit;
    std::optional<double> fileFtp;
    std::vector<Point> points;
    std::vector<WorkoutCue> cues;
};

// A header line: `KEY = VALUE`, or the `MINUTES WATTS` / `MINUTES PERCENT` line.
void readHeader(std::string_view line, Reading& r) {
    const std::string key = upper(line);
    if (key.rfind("MINUTES", 0) == 0) {
        if (key.find("PERCENT") != std::string::npos) r.unit = PointUnit::Percent;
        // Checked second, so a line naming both units counts as watts.
        if (key.find("WATTS") != std::string::npos) r.unit = PointUnit::Watts;
        return;
    }
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return;
    const std::string name = upper(trimmed(line.substr(0, eq)));
    const std::string_view value = trimmed(line.substr(eq + 1));
    if (name == "FTP") {
        // Zero or less is ignored, since stepsOf divides by this number.
        if (const auto ftp = toNumber(value); ftp && *ftp > 0) r.fileFtp = *ftp;
    } else if (name == "DESCRIPTION" && !value.empty()) {
        r.name = std::string(value);
    }
}

// A cue line: the second, then the text, then perhaps how many seconds it shows (left out).
bool readCue(std::string_view line, Reading& r) {
    const auto cut = line.find_first_of(" \t");
    const auto second = toNumber(line.substr(0, cut));
    if (!second || *second < 0 || cut == std::string_view::npos) return false;
    std::string_view text = trimmed(line.substr(cut));
    // "600 Push hard 10" gives the text "Push hard" at second 600. A text of one word has no blank
    // in it and is kept even when it is a number.
    if (const auto last = text.find_last_of(" \t"); last != std::string_view::npos) {
        if (toNumber(text.substr(last + 1))) text = trimmed(text.substr(0, last));
    }
    r.cues.push_back({static_cast<int>(std::lround(*second)), std::string(text)});
    return true;
}

// Words after the first two are ignored.
bool readPoint(std::string_view line, Reading& r) {
    const auto w = words(line);
    if (w.size() < 2) return false;
    const auto minute = toNumber(w[0]);
    const auto value = toNumber(w[1]);
    if (!minute || !value || *minute < 0) return false;
    r.points.push_back({*minute, *value});
    return true;
}

// Each pair of points with time between them is a step.
PlanOrRefusal stepsOf(Reading& r) {
    WorkoutPlan plan;
    plan.name = std::move(r.name);
    plan.cues = std::move(r.cues);
    const bool shares = r.unit == PointUnit::Percent || r.fileFtp.has_value();
    // Percent wins over a file FTP: 50 percent becomes 0.5. Watts with an FTP become shares too,
    // 125 at FTP 250 also giving 0.5; without one they stay watts.
    const double scale = r.unit == PointUnit::Percent ? 0.01 : r.fileFtp ? 1 / *r.fileFtp : 1;
    for (std::size_t i = 1; i < r.points.size(); ++i) {
        const Point& a = r.points[i - 1];
        const Point& b = r.points[i];
        if (b.minute < a.minute) return PlanRefusal::Malformed;
        // Two points at one minute are a jump, not a step: 0/100, 5/100, 5/200, 10/200 gives 300
        // seconds at 100, then 300 at 200.
        if (b.minute == a.minute) continue;
        if (plan.steps.size() == kMaxPlanSteps) return PlanRefusal::TooManySteps;
        const double seconds = std::round((b.minute - a.minute) * 60);
        WorkoutStep step;
        // Compared as a double first, because casting one too large for an int is undefined; one
        // past the limit keeps the step recognisably too long.
        step.seconds = seconds > kMaxStepSeconds ? kMaxStepSeconds + 1 : static_cast<int>(seconds);
        step.kind = shares ? TargetKind::FtpShare : TargetKind::Watts;
        step.from = a.value * scale;
        step.to = b.value * scale;
        plan.steps.push_back(step);
    }
    return checkedPlan(std::move(plan));
}

}  // namespace

PlanOrRefusal parseErgFile(std::string_view text, PointUnit unit, std::string_view fallbackName) {
    if (trimmed(text).empty()) return PlanRefusal::Empty;
    Reading r{std::string(fallbackName), unit, std::nullopt, {}, {}};
    Section section = Section::None;
    bool sawData = false;
    std::size_t at = 0;
    // A last line without a newline sets `at` to size + 1, which ends the loop.
    while (at <= text.size()) {
        auto end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimmed(text.substr(at, end - at));
        at = end + 1;
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::string tag = upper(line);
            section = tag == "[COURSE HEADER]" ? Section::Header
                      : tag == "[COURSE DATA]" ? Section::Data
                      : tag == "[COURSE TEXT]" ? Section::Text
                                               : Section::None;
            // An [END...] tag closes the section, and anything but blanks, `;` lines and tags is
            // refused until another opens.
            if (tag.rfind("[END", 0) != 0 && section == Section::None)
                return PlanRefusal::Malformed;
            sawData = sawData || section == Section::Data;
            continue;
        }
        switch (section) {
            case Section::Header:
                readHeader(line, r);
                break;
            case Section::Data:
                if (!readPoint(line, r)) return PlanRefusal::Malformed;
                // Far more points than a plan may have steps: no need to read on.
                if (r.points.size() > 2 * kMaxPlanSteps + 1) return PlanRefusal::TooManySteps;
                break;
            case Section::Text:
                if (!readCue(line, r)) return PlanRefusal::Malformed;
                break;
            case Section::None:
                return PlanRefusal::Malformed;
        }
    }
    if (!sawData) return PlanRefusal::Malformed;
    return stepsOf(r);
}

}  // namespace sw
