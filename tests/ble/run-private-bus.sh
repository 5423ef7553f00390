#!/usr/bin/env bash
# Runs a command against the fake BlueZ on a private system bus, so Qt Bluetooth can be tested
# on a machine without an adapter or a bluetoothd, and several runs can go on side by side.
#
#   run-private-bus.sh [--timeline FILE] [--log FILE] -- COMMAND [ARGS...]
#
# Starts a dbus-daemon with a system-bus style configuration that allows everything, exports
# its address as DBUS_SYSTEM_BUS_ADDRESS, starts fakebluez.py and waits until it owns
# org.bluez, runs COMMAND, tears both down and exits with COMMAND's status.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fake_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --timeline | --log) fake_args+=("$1" "$2"); shift 2 ;;
        --) shift; break ;;
        *) echo "run-private-bus.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: run-private-bus.sh [--timeline F] [--log F] -- COMMAND..." >&2; exit 2; }

dir="$(mktemp -d)"
bus_pid=""
fake_pid=""
cleanup() {
    [ -n "$fake_pid" ] && kill "$fake_pid" 2>/dev/null && wait "$fake_pid" 2>/dev/null || true
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null && wait "$bus_pid" 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT

cat > "$dir/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$dir/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_type="method_return"/>
    <allow send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="signal"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
  </policy>
</busconfig>
CONF

# Its complaint about the file-descriptor limit, which an unprivileged run always gets, goes
# to a file with the rest of what it says.
dbus-daemon --config-file="$dir/system.conf" --nofork --nopidfile 2>"$dir/bus.log" &
bus_pid=$!
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/system_bus_socket"
for _ in $(seq 100); do
    [ -S "$dir/system_bus_socket" ] && break
    sleep 0.05
done
[ -S "$dir/system_bus_socket" ] || {
    echo "run-private-bus.sh: dbus-daemon did not start:" >&2
    cat "$dir/bus.log" >&2
    exit 1
}

# The fake needs Debian's python3 with its dbus and gi modules, whatever python3 PATH holds.
/usr/bin/python3 "$here/fakebluez.py" --ready "$dir/ready" "${fake_args[@]}" &
fake_pid=$!
for _ in $(seq 200); do
    [ -e "$dir/ready" ] && break
    kill -0 "$fake_pid" 2>/dev/null || { echo "run-private-bus.sh: fakebluez.py exited" >&2; exit 1; }
    sleep 0.05
done
[ -e "$dir/ready" ] || { echo "run-private-bus.sh: org.bluez was not owned in time" >&2; exit 1; }

status=0
"$@" || status=$?
exit "$status"
