// A structured workout: a list of steps, each a duration with a start and an end target (in
// shares of FTP, in watts, or none for a free step), and the text cues shown at their second.
// Every workout file format is read into this one form; the trainer screen rides it in ERG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sw {

enum class TargetKind { FtpShare, Watts, Free };

struct WorkoutStep {
    int seconds = 0;
    TargetKind kind = TargetKind::FtpShare;
    // The target at the step's start and at its end, linear between; equal on a steady step.
    double from = 0, to = 0;
    int cadence = 0;  // the cadence target in rpm, 0 for none

    bool operator==(const WorkoutStep&) const = default;
};

struct WorkoutCue {
    int second = 0;  // from the workout's start
    std::string text;

    bool operator==(const WorkoutCue&) const = default;
};

struct WorkoutPlan {
    std::string name;
    std::vector<WorkoutStep> steps;
    std::vector<WorkoutCue> cues;  // by second
};

// Why a file is no plan; the rider reads it beside the file's name.
enum class PlanRefusal { Unreadable, TooLarge, Malformed, Empty, StepLength, Share, TooManySteps };

using PlanOrRefusal = std::variant<WorkoutPlan, PlanRefusal>;

inline constexpr std::int64_t kMaxPlanFileBytes = std::int64_t{1} << 20;
inline constexpr std::size_t kMaxPlanSteps = 10000;
inline constexpr int kMaxStepSeconds = 24 * 3600;
inline constexpr double kMaxFtpShare = 3;
// The ERG targets a trainer is asked for, in whole watts.
inline constexpr int kMaxErgWatts = 999;

// Empty, a step of 0 s or over a day, a share outside 0..3, more steps than kMaxPlanSteps, a
// negative or non-finite target; nullopt for a plan that can be ridden.
std::optional<PlanRefusal> checkPlan(const WorkoutPlan& plan);
// `plan` when it passes checkPlan, else the refusal; the cues sorted by second.
PlanOrRefusal checkedPlan(WorkoutPlan plan);

int totalSeconds(const WorkoutPlan& plan);
// Whether a step is in shares of FTP, so that riding it needs the rider's FTP.
bool needsFtp(const WorkoutPlan& plan);

// Where second `second` of the plan falls: the step and the seconds into it; nullopt at or
// past the plan's end.
struct PlanPoint {
    std::size_t step = 0;
    double intoStep = 0;
};
std::optional<PlanPoint> pointAt(const WorkoutPlan& plan, double second);
// The second the step `step` starts at.
int stepStart(const WorkoutPlan& plan, std::size_t step);

// The ERG target `intoStep` seconds into `step`: FTP × share (or the watts) × intensity %,
// interpolated on a ramp, rounded to whole watts and held within 0..kMaxErgWatts; nullopt
// on a free step.
std::optional<int> targetWatts(const WorkoutStep& step, double intoStep, double ftp,
                               int intensityPercent);

// The Training Stress Score the plan gives at `ftp`, ridden as written: each second's target
// over FTP, squared, for an hour's 100; free steps count nothing. 0 with an FTP of 0 for a
// plan in watts.
double expectedTss(const WorkoutPlan& plan, double ftp);

}  // namespace sw
