#!/bin/sh
# Renders every drawing under art/ to pic/<name>.png at its pixel size.
#
# The size table below is the one place that fixes how large each bitmap is; each SVG's
# own width and height must agree with it, so a drawing and its table entry cannot drift
# apart unnoticed. A drawing without an entry, or an entry without a drawing, is an error.
#
# Needs rsvg-convert (librsvg2-bin). Usage: scripts/render-art.sh [output-dir]
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
art="$root/art"
out="${1:-$root/pic}"

sizes='
BG             900x1600
BG_full        900x1600
bar            900x1600
icon_title     960x160
icon_logol     800x800
battery_1      128x64
battery_2      128x64
battery_3      128x64
loading        200x200
icon_vantorin  560x480
icon_brennaloft 640x440
icon_blue      100x100
icon_recode    100x100
icon_info      100x100
icon_play      100x100
icon_pause     100x100
icon_stop      100x100
icon_home      100x100
icon_share     100x100
icon_back      100x100
icon_back_white 100x100
icon_back_blue 100x100
icon_circum    100x100
icon_close     100x100
icon_user      100x100
icon_done      100x100
icon_blueing   80x80
icon_down      48x48
dot_o          32x32
dot_x          32x32
main2_RL       1050x520
pieBG          400x400
rectBar        72x450
barFill        52x11
roundRect      900x112
balance_bar    840x44
cursor         44x40
workEnd        798x460
blueDis_out    798x460
blueDis_in     798x460
cirWindow      840x760
cirBG_1        680x112
cirBG_2        680x112
resisBar2      880x48
resisCursor    88x88
myMask         400x400
_myMask        200x200
'

command -v rsvg-convert >/dev/null 2>&1 || { echo "render-art: rsvg-convert not found (apt-get install librsvg2-bin)" >&2; exit 1; }
mkdir -p "$out"

status=0
for svg in "$art"/*.svg; do
    name=$(basename "$svg" .svg)
    size=$(printf '%s\n' "$sizes" | awk -v n="$name" '$1 == n { print $2 }')
    if [ -z "$size" ]; then
        echo "render-art: $name.svg has no entry in the size table" >&2
        status=1
        continue
    fi
    w=${size%x*}
    h=${size#*x}
    # The drawing must declare the same pixel size as the table.
    if ! grep -q "width=\"$w\" height=\"$h\"" "$svg"; then
        echo "render-art: $name.svg does not declare width=\"$w\" height=\"$h\"" >&2
        status=1
        continue
    fi
    rsvg-convert --width "$w" --height "$h" --format png --output "$out/$name.png" "$svg"
done

for name in $(printf '%s\n' "$sizes" | awk 'NF { print $1 }'); do
    [ -f "$art/$name.svg" ] || { echo "render-art: no drawing art/$name.svg for table entry $name" >&2; status=1; }
done

exit $status
