// The state steps of ride control shared by the power-meter dashboards and the trainer
// workout screen: start, pause, resume and the confirmed end of a ride. Tabs, the end-of-ride
// dialog and scene changes are the screens' part.
//
// Each step acts only in the ride state it belongs to and returns false, changing nothing,
// in any other: a screen whose tabs show a stale state can then neither restart a running
// ride (losing its samples) nor store an ended ride a second time.
#pragma once

#include "core/context.h"
#include "core/ridesummary.h"

namespace sw {

// Play, while stopped: the new start time and stamp, the ride's sample log, every sample
// table, the open 30-sample block and the kept pauses emptied, the start positions and
// wall-clock second,
// distance, maxima and live slots at 0, `_playing` Riding, `rideSide` the side started on,
// and `GPS_start` on the power-meter side (the trainer screen has no GPS track).
bool ridePlay(CoreContext& ctx, RideKind side);

// Pause, while riding: the wall-clock second of the pause, `_playing` Paused.
bool ridePause(CoreContext& ctx);

// Resume, while paused: the pause's seconds added to `pauseSeconds` and the pause kept in
// `pauseIntervals`, `_playing` Riding.
bool rideResume(CoreContext& ctx);

// Yes of the end-of-ride dialog, while riding or paused: the ride summary and record of
// `kind` stored and saved (endRide) and its activity files written beside its sample log,
// then `_playing` Stopped. A pause still running ends with the ride and counts as paused
// time, as a resume would count it. `GPS_end` is the screen's to send: it hides its dialog
// and opens the result first, and that order stays with the screen.
bool rideConfirmEnd(CoreContext& ctx, RideKind kind);

// The ride's end after its last pause is closed: the record of `kind` with `ftp` stored and
// saved, its activity files written, `_playing` Stopped and its state file gone.
void storeRide(CoreContext& ctx, RideKind kind, double ftp);

// The running pause, from `osTimePause_s` to `now`, added to `pauseSeconds` and kept.
void closePause(CoreContext& ctx, std::int64_t now);

}  // namespace sw
