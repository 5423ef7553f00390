#!/usr/bin/env python3
"""A power-meter ride with --host ble whose GPS fixes come from Qt Positioning's NMEA plugin
replaying a recorded route (no receiver, no BlueZ needed), then the stored ride against the
route: its distance and the FIT and TCX positions within 1 % of the route's length, the
route's length taken along the great circle from the log itself.

usage: gps_ride.py APP NODE DECODER ROUTE SCRIPT WORKDIR
"""
import json
import math
import os
import pathlib
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

app, node, decoder, route_log, script, work = sys.argv[1:7]
work = pathlib.Path(work)
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def degrees(value, hemisphere, width):
    d = int(value[:width]) + float(value[width:]) / 60
    return -d if hemisphere in "SW" else d


def route_points(path):
    points = []
    for line in pathlib.Path(path).read_text().splitlines():
        f = line.split("*")[0].split(",")
        if f[0] == "$GPRMC" and f[2] == "A":
            points.append((degrees(f[3], f[4], 2), degrees(f[5], f[6], 3)))
    return points


def great_circle(a, b):
    r = math.pi / 180
    h = (math.sin((b[0] - a[0]) * r / 2) ** 2 +
         math.cos(a[0] * r) * math.cos(b[0] * r) * math.sin((b[1] - a[1]) * r / 2) ** 2)
    return 2 * 6371000 * math.asin(min(1, math.sqrt(h)))


route = route_points(route_log)
length = sum(great_circle(a, b) for a, b in zip(route, route[1:]))
tolerance = length / 100


def along(name, positions):
    """Every position on the route, in the route's order, from its start to its end."""
    check(len(positions) > 0, f"{name}: no positions")
    if not positions:
        return
    nearest = []
    for p in positions:
        gaps = [great_circle(p, q) for q in route]
        i = min(range(len(route)), key=gaps.__getitem__)
        check(gaps[i] <= tolerance, f"{name}: {p} is {gaps[i]:.1f} m off the route")
        nearest.append(i)
    check(nearest == sorted(nearest), f"{name}: positions out of the route's order {nearest}")
    check(great_circle(positions[0], route[0]) <= tolerance,
          f"{name}: the first position {positions[0]} is not the route's start")
    check(great_circle(positions[-1], route[-1]) <= tolerance,
          f"{name}: the last position {positions[-1]} is not the route's end")


shutil.rmtree(work, ignore_errors=True)
data = work / "data"
data.mkdir(parents=True)
env = dict(os.environ, SPOKEWISE_NMEA_LOG=str(pathlib.Path(route_log).resolve()),
           DBUS_SYSTEM_BUS_ADDRESS="unix:path=" + str(work / "no-such-bus"))
run = subprocess.run([app, "--headless", "--host", "ble", "--script", script, "--data-dir", str(data)],
                     cwd=work, env=env, capture_output=True, text=True)
check(run.returncode == 0, f"the ride's script failed: {run.stderr}")

record = json.loads((data / "qwerty").read_text())["myRecord"][0]
stem = data / record["date"]
check(abs(record["distance"] * 1000 - length) <= tolerance,
      f"stored distance {record['distance'] * 1000:.1f} m, the route {length:.1f} m")

ns = {"t": "http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2"}
tcx = ET.parse(f"{stem}.tcx")
along("TCX", [(float(p.find("t:LatitudeDegrees", ns).text),
               float(p.find("t:LongitudeDegrees", ns).text))
              for p in tcx.iterfind(".//t:Trackpoint/t:Position", ns)])

decoded = subprocess.run([node, decoder, f"{stem}.fit"], capture_output=True, text=True)
check(decoded.returncode == 0, f"the FIT decoder failed: {decoded.stderr}")
if decoded.returncode == 0:
    messages = json.loads(decoded.stdout)["messages"]
    semicircle = 180 / 2 ** 31
    along("FIT", [(r["positionLat"] * semicircle, r["positionLong"] * semicircle)
                  for r in messages.get("recordMesgs", []) if "positionLat" in r])
    total = messages["sessionMesgs"][0]["totalDistance"]
    check(abs(total - length) <= tolerance, f"FIT distance {total} m, the route {length:.1f} m")

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
