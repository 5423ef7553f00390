#!/bin/sh
# Renders the app's icon (icons/org.orvane.Spokewise.svg) to the PNG sizes that are installed
# beside it. Needs rsvg-convert (librsvg2-bin).
set -eu
cd "$(dirname "$0")/icons"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" org.orvane.Spokewise.svg -o "org.orvane.Spokewise-$size.png"
done
