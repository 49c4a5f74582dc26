#!/usr/bin/env bash
# Builds the benchmarks in Release and prints every performance figure beside
# its floor, as a ratio, against its goal. Floors and figures are measured side
# by side in the same run, in shuffled order; each figure is a median over the
# repetitions (start-up figures: over 21 runs of the process).
#
#   bench/run.sh                               5 repetitions
#   BENCH_REPETITIONS=9 bench/run.sh           more repetitions
#   BENCH_BUILD_DIR=build/other bench/run.sh   another build folder
#
# Installs what it needs (scripts/install-deps.sh --bench); the windows are
# shown offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BENCH_BUILD_DIR:-build/bench}
repetitions=${BENCH_REPETITIONS:-5}

scripts/install-deps.sh --bench
echo "Building the benchmarks (Release, the bench preset) in $build ..."
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --target balvestra_benchmarks >/dev/null

bin=$build/bin
results=$build/results
rm -rf "$results"
mkdir -p "$results"
"$bin/balvestra_bench_fleet_writer" "$results/fleets" 1000 10000

export QT_QPA_PLATFORM=offscreen
options=(
  "--benchmark_repetitions=$repetitions"
  --benchmark_report_aggregates_only=true
  --benchmark_enable_random_interleaving=true
  --benchmark_out_format=json
)
measure() {
  local name=$1 program=$2
  shift 2
  echo "Measuring $name ..."
  "$bin/$program" "${options[@]}" --benchmark_out="$results/$name.json" "$@" \
    >"$results/$name.log" 2>&1 || {
    echo "$program failed; its output:" >&2
    cat "$results/$name.log" >&2
    exit 1
  }
}
measure configuration balvestra_bench_config "--fleets=$results/fleets"
# Once more with glibc keeping freed memory instead of returning it, so that
# both file sizes run in warm memory (shown for information).
GLIBC_TUNABLES=glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=268435456 \
  measure configuration-warm balvestra_bench_config "--fleets=$results/fleets"
measure generation balvestra_bench_generation
measure load-sheet balvestra_bench_load_sheet
measure stations-from balvestra_bench_stations_from
measure load-sheet-window balvestra_bench_load_sheet_window
measure start-up balvestra_bench_startup "--fleets=$results/fleets"
measure sim-send balvestra_bench_sim_send

echo
"$bin/balvestra_bench_report" "$results/configuration.json" "warm=$results/configuration-warm.json" \
  "$results/generation.json" "$results/load-sheet.json" "$results/stations-from.json" \
  "$results/load-sheet-window.json" "$results/start-up.json" "$results/sim-send.json"
echo
"$bin/balvestra_bench_boarding_stall"
