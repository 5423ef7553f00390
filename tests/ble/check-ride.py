#!/usr/bin/python3
"""Checks what must hold after ride.script ran against the fake BlueZ: the order of events
differs from run to run (real time, real links), so nothing here depends on it. The
power-meter ride comes first, then the trainer side with ERG 250 W on its workout screen.

Usage: check-ride.py WORK FAKELOG   (WORK holds the state dumps and commands.jsonl)
"""

import csv
import glob
import json
import sys

work, fake_log = sys.argv[1], sys.argv[2]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def state(name):
    with open("%s/%s" % (work, name)) as f:
        return json.load(f)


METER = ("PM Crank 0412", "C0:FF:EE:00:04:12", "b")
STRAP = ("HR Strap 77", "C0:FF:EE:00:00:77", "h")
TRAINER = ("FTMS Trainer 9", "C0:FF:EE:00:00:09", "t")


def slots(s):
    return [(s["blueName" + k], s["blueUid" + k], s["blueType" + k]) for k in ("", "_2", "_3")]


linked = state("linked.json")
check(slots(linked) == [METER, STRAP, TRAINER], "three slots in link order: %s" % slots(linked))

# Riding with all three: the crank's balance (52 % left), its cadence, the strap's rate, the
# trainer's speed from made-up wheel counters, samples in the tables.
ride = state("ride.json")
check(ride["_playing"] == 3, "riding")
check(ride["_balance"] == 52, "balance from the crank: %s" % ride["_balance"])
check(80 <= ride["liveCadence"] <= 100, "cadence: %s" % ride["liveCadence"])
check(110 <= ride["liveHeartRate"] <= 140, "heart rate: %s" % ride["liveHeartRate"])
check(27 <= ride["liveSpeed"] <= 33, "trainer speed: %s" % ride["liveSpeed"])
check(ride["livePower"] > 0, "power: %s" % ride["livePower"])
check(ride["batteryPic_L"] == [True, False, False], "meter battery 87 %%: %s" % ride["batteryPic_L"])
for table in ("table_power", "table_cadence", "table_HR", "table_speed", "table_balance"):
    check(len(ride[table]) >= 5, "%s filled: %d" % (table, len(ride[table])))

# The power meter and the trainer went out of range: their slots are free, the strap's stays;
# the link-down rules reset the balance and the battery icons.
EMPTY = ("", "", "")
dropped = state("dropped.json")
check(slots(dropped) == [EMPTY, STRAP, EMPTY], "slots after the drop: %s" % slots(dropped))
check(dropped["_balance"] == 50, "balance reset: %s" % dropped["_balance"])
check(not any(dropped["batteryPic_L"] + dropped["batteryPic"]), "battery icons hidden")
check(dropped["_playing"] == 3, "the ride goes on")
check(len(dropped["table_HR"]) > len(ride["table_HR"]), "heart rate goes on")

# Back 10 s after the drop and linked again by the host within 5 s, the ride still running.
back = state("back.json")
check(sorted(slots(back)) == sorted([METER, STRAP, TRAINER]), "linked again: %s" % slots(back))
check(back["_playing"] == 3, "the ride goes on after the return")
check(back["livePower"] > 0 and back["_balance"] == 52, "power and balance from the crank again")

end = state("end.json")
check(end["_playing"] == 2, "ride stopped")
records = end["decoded"].get("myRecord", [])
check(len(records) == 1, "one ride stored: %d" % len(records))

# The stored samples: a row for each power sample, so the longest time without one is the
# dropout and the time to link again; and power up to the end.
logs = glob.glob("%s/data/*.csv" % work)
check(len(logs) == 1, "one sample log: %s" % logs)
if logs:
    with open(logs[0]) as f:
        rows = [(float(row["secs"]), float(row["power"])) for row in csv.DictReader(f)]
    gap = max((b[0] - a[0] for a, b in zip(rows, rows[1:])), default=0)
    check(9 <= gap <= 15, "no power for the dropout only: %.1f s" % gap)
    check(rows and rows[-1][1] > 0, "power at the end of the ride")

with open("%s/commands.jsonl" % work) as f:
    logged = [json.loads(line) for line in f]
# The title screen drops every link ("BLEClean") at the start and on the way to the trainer
# side after the ride: the power-meter ride is what comes before the second.
cleans = [i for i, c in enumerate(logged) if c["mode"] == "BLEClean"]
check(len(cleans) == 2, "the title screen shown twice: %d" % len(cleans))
split = cleans[1] if len(cleans) > 1 else len(logged)
commands, trainer_side = logged[:split], logged[split:]
modes = [c["mode"] for c in commands]
check({"mode": "BLEScan", "text": 5} in commands, "a scan of 5 s")
for _, uid, _ in (METER, STRAP, TRAINER):
    check({"mode": "BLE_newConnant", "text": uid} in commands, "connect %s" % uid)
# Each return is a link up of its own: five in all.
check(modes.count("BLE_ver3") == 5, "a version request per link: %d" % modes.count("BLE_ver3"))
# The side's device answers each of them, the meter on the power-meter side, and each report
# resets the trainer's load while no ride runs (the returns mid-ride reset nothing).
check(modes.count("PWM") == 3, "PWM 0 per reported firmware: %d" % modes.count("PWM"))
check("BLEStop" in modes and "GPS_start" in modes and "GPS_end" in modes, "stop, GPS commands")
check("BLEclose" not in modes, "no disconnect asked: the device vanished by itself")

# The trainer side: the trainer linked again, and ERG 250 W set on the workout screen.
check({"mode": "BLE_newConnant", "text": TRAINER[1]} in trainer_side, "trainer linked again")
check({"mode": "ERG_SIM", "text": "05FA00"} in trainer_side, "ERG 250 W sent")
check(slots(state("erg.json"))[0] == TRAINER, "the trainer linked on trainerGo")

check(slots(state("erg-dropped.json"))[0] == EMPTY, "the trainer gone from trainerGo")
check(slots(state("erg-back.json"))[0] == TRAINER, "the trainer back on trainerGo")

with open(fake_log) as f:
    lines = f.read().splitlines()
writes = [line for line in lines if not line.startswith("event ")]
# After the trainer's last return, its target power is written again.
returned = max((i for i, line in enumerate(lines) if line == "event appear trainer"), default=0)
check("trainer 2ad9 05 FA 00" in lines[returned:], "ERG 250 W again after the return: %s" % lines)
check(writes[:2] == ["trainer 2ad9 00", "trainer 2ad9 04 00"],
      "control requested, then resistance 0: %s" % writes)
check("trainer 2ad9 05 FA 00" in writes, "the trainer got the target power: %s" % writes)

for f in failures:
    print("check-ride.py: " + f, file=sys.stderr)
sys.exit(1 if failures else 0)
