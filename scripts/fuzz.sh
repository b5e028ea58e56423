#!/usr/bin/env bash
# Builds the fuzz targets of the parsers (fuzz/, clang with libFuzzer, AddressSanitizer and UBSan) into
# build-fuzz/, replays every seed corpus and kept reproducer, then fuzzes each target for a while.
# Fails when any input crashes, trips a sanitizer, breaks a target's check, hangs or allocates without bound.
#
# Usage: scripts/fuzz.sh [seconds per target, default 20] [target ...]
#   FUZZ_JOBS=N   run N fuzzing processes per target (libFuzzer -jobs/-workers), default 1
#   FUZZ_SEED=N   libFuzzer's random seed, default 1: a run repeats what an earlier one with the same seed (and
#                 the same kept corpus) did, so that a finding in the test command shows again on a rerun;
#                 FUZZ_SEED=0 takes a new seed each run
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(settings sessions thoughts preferences launch_message update_manifest renderer_probe)
jobs=${FUZZ_JOBS:-1}
seed=${FUZZ_SEED:-1}
build=build-fuzz

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j6

# Each input gets 10 s before it counts as a hang; one allocation over 256 MiB, or 2 GiB in all, is a finding.
limits=(-timeout=10 -malloc_limit_mb=256 -rss_limit_mb=2048)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

echo "== replaying the seed corpora"
for t in "${targets[@]}"; do
    # -runs=0 on a folder runs each of its files once and stops.
    if ! "$build/fuzz_$t" "${limits[@]}" -runs=0 "fuzz/corpus/$t" >"$build/replay-$t.log" 2>&1; then
        tail -n 40 "$build/replay-$t.log"
        echo "fuzz_$t: a seed fails (full log: $build/replay-$t.log)"
        exit 1
    fi
    echo "fuzz_$t: $(find "fuzz/corpus/$t" -type f | wc -l) seeds"
done

[ "$seconds" -gt 0 ] || exit 0
echo "== fuzzing each target for ${seconds} s"
root=$(pwd)
pids=()
for t in "${targets[@]}"; do
    # New inputs go to build-fuzz/corpus/<target> (kept between runs); the seeds are read, never written.
    # Each target runs in build-fuzz/run/<target>, where libFuzzer's parallel jobs write their fuzz-N.log.
    run="$build/run/$t"
    mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "$run"
    rm -f "$run"/*.log
    parallel=()
    [ "$jobs" -le 1 ] || parallel=(-jobs="$jobs" -workers="$jobs")
    (cd "$run" && exec "$root/$build/fuzz_$t" "${limits[@]}" -max_total_time="$seconds" -max_len=8192 \
        -print_final_stats=1 -seed="$seed" -dict="$root/fuzz/dict/$t.dict" -artifact_prefix="$root/$build/artifacts/$t/" \
        "${parallel[@]}" "$root/$build/corpus/$t" "$root/fuzz/corpus/$t" >main.log 2>&1) &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    run="$build/run/$t"
    if wait "${pids[$i]}"; then
        echo "fuzz_$t: $(cat "$run"/*.log | grep -o 'stat::number_of_executed_units: [0-9]*' \
            | awk '{n += $2} END {print n + 0}') inputs, no finding"
    else
        failed=1
        cat "$run"/*.log | grep -v '^#' | tail -n 60
        echo "fuzz_$t: FAILED; the input is in $build/artifacts/$t/ (replay: $build/fuzz_$t FILE)"
    fi
done
exit $failed
