#!/usr/bin/env python3
"""Rides in the simulator (a power-meter ride and a trainer ride, each with a pause) and shares
a ride stored before the activity files existed, all headless, then reads the files back with
outside readers: the FIT file with the official FIT SDK (decode-fit.mjs under Node.js), the TCX
file with xmllint, and the outbox message with Python's mail parser (mail_parse.py). Expected
values come from the stored record and the CSV, never from the app's own encoders.

usage: ride_files_e2e.py APP NODE DECODER XMLLINT WORKDIR
"""
import json
import math
import pathlib
import shutil
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "host"))
import mail_parse  # noqa: E402
from mail_parse import check  # noqa: E402

FIT_EPOCH = 631065600  # 1989-12-31 00:00 UTC in Unix seconds
CLOCK = "2026-03-02T10:00:00"

# name, script, history, sub sport, seeded files (data name: fixture), whether it paused
RIDES = [
    ("power", "power-ride-pause.script", "myRecord", "generic", {}, True),
    ("trainer", "trainer-ride-pause.script", "myTrainRecord", "indoorCycling",
     {"qwerty": "qwerty-ftp.json"}, True),
    ("stored-before", "old-ride-share.script", "myRecord", "generic",
     {"qwerty": "qwerty-old.json", "20250101080000.csv": "ride-power.csv"}, False),
    ("workout", "workout-ride.script", "myTrainRecord", "indoorCycling",
     {"qwerty": "qwerty-ftp.json", "workouts/three-step.zwo": "workouts/three-step.zwo"}, True),
]
# The workout ride's steps as it reached them: the ramp, the steady step, whose rest the skip
# passed by, then the interval pair.
WORKOUT_STEPS = [0, 1, 2, 3]


def whole(x):
    """Rounded half away from zero, as FIT figures are."""
    return int(math.floor(abs(x) + 0.5)) * (1 if x >= 0 else -1)


def samples_of(csv_text):
    """The log's data lines as the app reads them back: nine fields, numbers in the first
    seven, a last line without its line feed left out."""
    lines = csv_text.split("\n")[1:-1]
    out = []
    for line in lines:
        fields = line.rstrip("\r").split(",")
        if len(fields) != 9:
            continue
        try:
            out.append([float(f) for f in fields[:7]])
        except ValueError:
            continue
    return out


def per_second(samples):
    """The last sample of each whole second, seconds never going back."""
    seconds = {}
    last = -1
    for s in samples:
        second = math.floor(s[0])
        if second < 0 or second < last:
            continue
        seconds[second] = s
        last = second
    return seconds


def start_unix(table):
    return int(time.mktime((table["year"], table["month"], table["day"], table["hour"],
                            table["min"], table["sec"], 0, 0, 1 if table["isdst"] else 0)))


def decode_fit(node, decoder, path):
    run = subprocess.run([node, decoder, str(path)], capture_output=True, text=True)
    check(run.returncode == 0, f"{path.name}: the decoder failed:\n{run.stderr}")
    out = json.loads(run.stdout)
    check(out["isFIT"] and out["integrity"], f"{path.name}: not FIT or its sizes or CRCs wrong")
    check(out["errors"] == [], f"{path.name}: decoder errors {out['errors']}")
    return out["messages"]


def check_fit(messages, record, csv_text, trainer, paused, sub_sport, name):
    start = start_unix(record["dateTable"]) - FIT_EPOCH
    timer = [(e["timestamp"] - start, e["eventType"]) for e in messages["eventMesgs"]
             if e["event"] == "timer"]
    check(timer[0] == (0, "start") and timer[-1][1] == "stopAll", f"{name}: timer {timer}")
    pauses = timer[1:-1]
    if paused:
        check(len(pauses) == 2 and pauses[0][1] == "stop" and pauses[1][1] == "start",
              f"{name}: no pause as a timer stop and start: {timer}")
        check(pauses[1][0] - pauses[0][0] == record["pasueTime"],
              f"{name}: the pause {pauses} is not the record's {record['pasueTime']} s")
    else:
        check(pauses == [], f"{name}: timer events of pauses it never had: {timer}")

    # One record per second of riding: a power-meter log counts wall seconds, a trainer log
    # riding seconds, which the pause moves later by its length.
    seconds = per_second(samples_of(csv_text))
    pause_at = pauses[0][0] if paused else math.inf
    def at(second):
        return second + (record["pasueTime"] if trainer and second >= pause_at else 0)
    records = messages.get("recordMesgs", [])
    check(len(records) == len(seconds), f"{name}: {len(records)} records for {len(seconds)} s")
    for r, (second, s) in zip(records, sorted(seconds.items())):
        check(r["timestamp"] == start + at(second), f"{name}: record of second {second} at "
              f"{r['timestamp'] - start}")
        want = {"cadence": whole(s[1]), "power": max(0, whole(s[5]))}
        if s[2] > 0:
            want["heartRate"] = whole(s[2])
        for field, value in want.items():
            check(r.get(field) == value, f"{name}: second {second} {field} {r.get(field)}, "
                  f"the CSV says {value}")

    end = max(record["time"] + record["pasueTime"], at(max(seconds)) if seconds else 0)
    check(timer[-1][0] == end, f"{name}: the timer stops at {timer[-1][0]}, not {end}")
    session = messages["sessionMesgs"][0]
    ftp = record.get("FTP", 0)
    want = {
        "sport": "cycling", "subSport": sub_sport, "startTime": start,
        "totalTimerTime": record["time"], "totalElapsedTime": end,
        "avgPower": whole(record.get("avgPower", 0)),
        "maxPower": whole(record.get("maxPower", 0)),
        "avgCadence": whole(record.get("avgCadence", 0)),
        "maxCadence": whole(record.get("maxCadence", 0)),
        # Food energy spent: as many kcal as the work is kJ.
        "totalCalories": whole(record.get("avgPower", 0) * record["time"] / 1000),
        "totalDistance": whole(record["distance"] * 100000) / 100,
        "maxSpeed": whole(record.get("maxSpeed", 0) / 3.6 * 1000) / 1000,
    }
    if record.get("avgHR", 0) > 0:
        want["avgHeartRate"] = whole(record["avgHR"])
        want["maxHeartRate"] = whole(record["maxHR"])
    if ftp > 0:
        want["thresholdPower"] = ftp
    if ftp > 0 and record.get("NormalizedPower", 0) > 0:
        want["normalizedPower"] = whole(record["NormalizedPower"])
        want["intensityFactor"] = whole(record["IntensityFactor"] * 1000) / 1000
        want["trainingStressScore"] = whole(record["TrainingStressScore"] * 10) / 10
    for field, value in want.items():
        got = session.get(field)
        close = isinstance(value, float) and got is not None and abs(got - value) < 1e-9
        check(got == value or close, f"{name}: session {field} {got}, the record says {value}")
    if "normalizedPower" not in want:
        check("normalizedPower" not in session, f"{name}: NP without an FTP or blocks")

    # The records' distances climb to the session's total; a trainer ride has no position.
    distances = [r.get("distance", 0) for r in records]
    check(distances == sorted(distances), f"{name}: record distances go back: {distances}")
    if records:
        check(abs(distances[-1] - session["totalDistance"]) < 0.011,
              f"{name}: last record at {distances[-1]} m, the session {session['totalDistance']}")
    if trainer:
        check(not any("positionLat" in r for r in records), f"{name}: a trainer position")
    return len(records)


def check_tcx(xmllint, path, trackpoints, record):
    run = subprocess.run([xmllint, "--noout", str(path)], capture_output=True, text=True)
    check(run.returncode == 0, f"{path.name}: xmllint: {run.stderr}")
    def xpath(expression):
        return subprocess.run([xmllint, "--xpath", expression, str(path)], capture_output=True,
                              text=True).stdout.strip()
    count = xpath("count(//*[local-name()='Trackpoint'])")
    check(count == str(trackpoints), f"{path.name}: {count} trackpoints, not {trackpoints}")
    seconds = xpath("sum(//*[local-name()='Lap']/*[local-name()='TotalTimeSeconds'])")
    check(float(seconds) == record["time"], f"{path.name}: laps of {seconds} s")
    return int(xpath("count(//*[local-name()='Lap'])"))


def check_workout(messages, record, laps_in_tcx, name):
    """A lap a step reached, in FIT and TCX, and the plan as a workout with its steps."""
    laps = messages["lapMesgs"]
    check([lap.get("wktStepIndex") for lap in laps] == WORKOUT_STEPS,
          f"{name}: laps of steps {[lap.get('wktStepIndex') for lap in laps]}")
    check(laps_in_tcx == len(WORKOUT_STEPS), f"{name}: {laps_in_tcx} TCX laps")
    timer = sum(lap["totalTimerTime"] for lap in laps)
    check(abs(timer - record["time"]) < 1e-9, f"{name}: laps of {timer} s, ride {record['time']}")
    check(messages["sessionMesgs"][0]["numLaps"] == len(laps), f"{name}: session's lap count")
    workout = messages["workoutMesgs"]
    check(len(workout) == 1 and workout[0]["wktName"] == record.get("workoutName") == "Three steps",
          f"{name}: workout {workout}, record {record.get('workoutName')}")
    check(len(messages["workoutStepMesgs"]) == 4, f"{name}: {messages['workoutStepMesgs']}")


def ride(app, node, decoder, xmllint, work, entry):
    name, script, history, sub_sport, seeded, paused = entry
    folder = work / name
    data = folder / "data"
    data.mkdir(parents=True)
    for file, fixture in seeded.items():
        (data / file).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(HERE.parent / "data" / fixture, data / file)
    run = subprocess.run([app, "--headless", "--script", str(HERE / script), "--data-dir",
                          str(data), "--clock", CLOCK], cwd=folder, capture_output=True, text=True)
    mail_parse.check_run(run, name)

    record = json.loads((data / "qwerty").read_text())[history][0]
    csv = data / f"{record['date']}.csv"
    messages = decode_fit(node, decoder, csv.with_suffix(".fit"))
    count = check_fit(messages, record, csv.read_text(), history == "myTrainRecord", paused,
                      sub_sport, name)
    check(count > 0, f"{name}: a ride without records")
    laps = check_tcx(xmllint, csv.with_suffix(".tcx"), count, record)
    if name == "workout":
        check_workout(messages, record, laps, name)
    else:
        check("workoutName" not in record, f"{name}: a workout name without a plan")

    mails = sorted((data / "outbox").iterdir())
    check(len(mails) == 1, f"{name}: outbox holds {[m.name for m in mails]}")
    match = mail_parse.NAME.match(mails[0].name)
    check(match and match.group(1) == record["date"], f"{name}: message {mails[0].name}")
    mail_parse.check_message(mails[0], csv, match.group(2))
    print(f"ride_files_e2e: {name}: {count} records, FIT, TCX and mail read back")


def main():
    app, node, decoder, xmllint, work = sys.argv[1:6]
    work = pathlib.Path(work)
    shutil.rmtree(work, ignore_errors=True)
    time.tzset()
    for entry in RIDES:
        ride(app, node, decoder, xmllint, work, entry)


if __name__ == "__main__":
    main()
