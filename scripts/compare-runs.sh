#!/usr/bin/env bash
# Runs every end-to-end script and example headless with two builds of the app and compares
# what each run leaves: the data folder (settings document, sample logs, FIT and TCX files,
# outbox), the command log and the state dumps byte for byte, the screenshots pixel by pixel
# (a pixel counts when it differs by over 8 %).
# For changes that must not change behaviour:
#   scripts/compare-runs.sh OLD_APP NEW_APP [WORK]      (JOBS=N scripts at once)
set -euo pipefail
old=$(realpath "$1") new=$(realpath "$2") work=$(realpath -m "${3:-$(mktemp -d)}")
root=$(cd "$(dirname "$0")/.." && pwd)
export TZ=UTC QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software old new work root
mkdir -p "$work/old" "$work/new"

compare_run() {
    local script=$1 name side file status=0
    name=$(basename "$script" .script)
    [[ $script == "$root"/examples/* ]] && name=example-$name
    # A script that sets no clock of its own runs on a fixed one, not on the wall clock.
    local clock=--clock\;2026-03-02T10:00:00
    grep -q -- '^# args:.*--clock' "$script" && clock=
    # Both runs in the same folder, since state dumps name their paths.
    for side in old new; do
        rm -rf "$work/run/$name"
        cmake -DAPP="${!side}" -DSCRIPT="$script" -DWORK="$work/run/$name" -DEXTRA="$clock" \
            -P "$root/tests/e2e/run_script.cmake" >"$work/$side/$name.log" 2>&1 || true
        rm -rf "${work:?}/$side/$name"
        mv "$work/run/$name" "$work/$side/$name"
    done
    if ! diff -r -x '*.png' "$work/old/$name" "$work/new/$name" >"$work/$name.diff" 2>&1; then
        echo "differs: $name (see $work/$name.diff)"
        status=1
    fi
    for file in "$work/old/$name"/*.png; do
        [ -e "$file" ] || continue
        # The turning wheel behind the figures is drawn a shade apart from run to run.
        pixels=$(compare -metric AE -fuzz 8% "$file" "$work/new/$name/${file##*/}" null: 2>&1) || true
        if [ "$pixels" != 0 ]; then
            echo "differs: $name/${file##*/} in $pixels pixels"
            status=1
        fi
    done
    return $status
}
export -f compare_run

if ls "$root"/tests/e2e/*.script "$root"/examples/*.script |
    xargs -P "${JOBS:-$(nproc)}" -I{} bash -c 'compare_run {}'; then
    echo "all runs identical ($work)"
else
    exit 1
fi
