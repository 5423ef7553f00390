#!/usr/bin/env bash
# Builds the Debian package as `make package` does, unpacks it into a throwaway root and runs
# the binary from there, so that a file the install step misses fails here.
# Usage: package.sh BUILD_DIR WORK_DIR VERSION SCRIPT
set -euo pipefail
build=$1 work=$2 version=$3 script=$4
rm -rf "$work" && mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/spokewise_"$version"_*.deb)

status=0
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6quick6 libqt6bluetooth6 libqt6positioning6 libqt6positioning6-plugins \
         libsimdjson xdg-utils qml6-module-qtquick; do
    grep -q "$p" <<<"$depends" || { echo "Depends lacks $p: $depends"; status=1; }
done

root=$work/root
dpkg -x "$deb" "$root"
app=$root/usr/bin/spokewise
[ "$("$app" --version)" = "spokewise $version" ] || { echo "--version: $("$app" --version)"; status=1; }
mkdir -p "$work/data"
(cd "$work" && "$app" --headless --script "$script" --data-dir "$work/data") || status=1
[ -s "$work/dashboard.png" ] || { echo "no screenshot"; status=1; }
for f in share/applications/org.orvane.Spokewise.desktop \
         share/metainfo/org.orvane.Spokewise.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.orvane.Spokewise.svg; do
    [ -f "$root/usr/$f" ] || { echo "not in the package: $f"; status=1; }
done
exit $status
