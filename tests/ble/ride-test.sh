#!/usr/bin/env bash
# The app headless with --host ble against the fake BlueZ: runs ride.script through
# run_script.cmake on a private bus, then checks what must hold.
#   ride-test.sh APP WORK
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
app="$1" work="$2"
log="$work.fake.log"
cd "$(dirname "$work")"
# A cue left by an earlier run would make the power meter vanish at once.
rm -rf "$work"
"$here/run-private-bus.sh" --timeline "$here/ride.timeline.json" --log "$log" -- \
    cmake -DAPP="$app" -DSCRIPT="$here/ride.script" -DWORK="$work" \
          -P "$here/../e2e/run_script.cmake"
/usr/bin/python3 "$here/check-ride.py" "$work" "$log"
