#!/usr/bin/env bash
# Runs one fuzz target of build-fuzz for a bounded time with `jobs` workers, on a working
# corpus seeded from fuzz/corpus/TARGET (which stays as committed), and sums the figures the
# workers reached. Fails when any worker found a crash, a leak or a timeout; the inputs are
# left in build-fuzz/fuzz-runs/TARGET/.
# usage: fuzz/run.sh BUILD TARGET SECONDS JOBS
set -euo pipefail
build=$(cd "$1" && pwd) target=$2 seconds=$3 jobs=$4
src=$(cd "$(dirname "$0")" && pwd)
work=$build/fuzz-runs/$target
mkdir -p "$work/corpus"
work=$(cd "$work" && pwd)
rm -f "$work"/fuzz-*.log
dict=()
[ -f "$src/$target.dict" ] && dict=(-dict="$src/$target.dict")
(cd "$work" && TZ=UTC ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$src/../tests/lsan.supp":print_suppressions=0 \
    "$build/fuzz/fuzz_$target" -jobs="$jobs" -workers="$jobs" -max_total_time="$seconds" \
    -max_len=4096 -timeout=10 -print_final_stats=1 "${dict[@]}" -artifact_prefix="$work/" \
    "$work/corpus" "$src/corpus/$target" >/dev/null 2>&1) || true
# Each worker's final figures: the executions it ran and the edges its last status line had.
execs=0 cov=0
for log in "$work"/fuzz-*.log; do
    n=$(sed -nE 's/^stat::number_of_executed_units: ([0-9]+)/\1/p' "$log" | tail -n 1)
    execs=$((execs + ${n:-0}))
    c=$(grep -oE ' cov: [0-9]+' "$log" | tail -n 1 | grep -oE '[0-9]+' || true)
    [ -n "$c" ] && [ "$c" -gt "$cov" ] && cov=$c
done
found=$(find "$work" -maxdepth 1 -name 'crash-*' -o -maxdepth 1 -name 'leak-*' \
    -o -maxdepth 1 -name 'timeout-*' -o -maxdepth 1 -name 'oom-*' | sort)
echo "fuzz_$target: $execs executions by $jobs workers in ${seconds} s, coverage $cov edges," \
    "corpus $(ls "$work/corpus" | wc -l) inputs, $(grep -c . <<<"$found" || true) findings"
if [ -n "$found" ]; then
    echo "$found"
    grep -h -m1 -E 'ERROR: |fuzz check failed|runtime error' "$work"/fuzz-*.log | sort | uniq -c
    exit 1
fi
