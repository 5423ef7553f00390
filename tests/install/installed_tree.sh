#!/usr/bin/env bash
# Installs the build into a throwaway prefix, as `make install PREFIX=...` does, and checks that
# the executable, its menu entry, its icons and its metainfo land where the freedesktop
# conventions put them and pass the desktop's own validators.
# Usage: installed_tree.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
build=$1 work=$2 version=$3
id=org.orvane.Spokewise
rm -rf "$work" && mkdir -p "$work"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expected=(bin/spokewise share/applications/$id.desktop share/metainfo/$id.metainfo.xml
          share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 32 48 64 128 256; do
    expected+=(share/icons/hicolor/${size}x$size/apps/$id.png)
done
for f in "${expected[@]}"; do
    [ -f "$prefix/$f" ] || { echo "not installed: $f"; status=1; }
done
[ -x "$prefix/bin/spokewise" ] || { echo "bin/spokewise is not executable"; status=1; }
for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$png" ] || continue
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w x $h" = "$size x $size" ] || { echo "$png is ${w}x$h"; status=1; }
done

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || status=1
grep -qx 'Exec=spokewise --host ble' "$desktop" || { echo "the launcher is not real Bluetooth"; status=1; }
metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || status=1
# The newest release named is the one being built.
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || { echo "newest release $newest, building $version"; status=1; }
exit $status
