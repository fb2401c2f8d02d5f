#!/bin/bash
# Builds the fuzz targets with clang and runs each for a bounded number of
# inputs from a fixed seed on a copy of its small corpus (fuzz/corpus/<name>),
# so that a run can be repeated exactly. A crash, a leak, an input that takes
# more than 10 s or a process above 1 GiB fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS_PER_TARGET=${FUZZ_RUNS:-150000}
SECONDS_PER_TARGET=${FUZZ_SECONDS:-90}
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug > /dev/null
cmake --build build-fuzz -j"$(nproc)"
status=0
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
for cm in fuzz/*.cmake; do
    name=$(basename "$cm" .cmake)
    [ -x "build-fuzz/$name" ] || continue
    work=$(mktemp -d)
    [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
    # A target whose inputs take long names its own number in a "# runs: N" line.
    runs=$(sed -n 's/^# runs: \([0-9]*\)$/\1/p' "$cm")
    runs=${FUZZ_RUNS:-${runs:-$RUNS_PER_TARGET}}
    # One whose allocations follow numbers in its input caps a single one in a
    # "# malloc_limit_mb: N" line, so that an allocation sized from hostile
    # data fails the run even while the process stays small.
    malloc=$(sed -n 's/^# malloc_limit_mb: \([0-9]*\)$/\1/p' "$cm")
    options=()
    [ -n "$malloc" ] && options+=(-malloc_limit_mb="$malloc")
    echo "Fuzzing $name: $runs inputs, at most ${SECONDS_PER_TARGET}s"
    if ! "build-fuzz/$name" "$work" -seed=1 -runs="$runs" \
        -max_total_time="$SECONDS_PER_TARGET" -rss_limit_mb=1024 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/$name-" "${options[@]}" 2> "build-fuzz/$name.log"; then
        echo "FAILED: fuzz target $name found a crash:"
        tail -40 "build-fuzz/$name.log"
        status=1
    else
        grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/$name.log" || true
    fi
    rm -rf "$work"
done
exit $status
