#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build/fuzz and runs each one for
# SECONDS seconds, starting from the seeds in fuzz/corpus/<target>/.
#
# Usage: fuzz/run.sh SECONDS
#
# The fuzz build needs clang++ and its libFuzzer runtime (libclang-rt-dev),
# cmake and ninja. The fuzz preset (CMakePresets.json) compiles the whole tree
# with the sanitizers and libFuzzer's coverage feedback.
#
# What a run finds stays out of the committed corpus: the corpus grows in
# build/fuzz/corpus-work/<target>/, crashing inputs land in
# build/fuzz/findings/<target>/ and the fuzzer's output in build/fuzz/logs/.
# Exits non-zero when any target finds a crash, a leak, a timeout or an
# out-of-memory input.
set -euo pipefail

if [[ $# -ne 1 || ! $1 =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 SECONDS   (how long each target runs, a whole number above 0)" >&2
  exit 2
fi
seconds=$1

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
targets=(fuzz_ini_reader fuzz_conversions fuzz_patterns fuzz_aircraft_file fuzz_sim_answers)

cd "$root"
scripts/install-deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

max_len() {
  case $1 in
    fuzz_ini_reader | fuzz_aircraft_file) echo 65536 ;;
    *) echo 4096 ;;
  esac
}

# Inputs libFuzzer kept because they crashed, leaked, hung or ran out of
# memory (it also keeps merely slow ones, which are no finding).
count_findings() {
  find "$1" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) |
    wc -l
}

failed=()
for target in "${targets[@]}"; do
  work=$build/corpus-work/$target
  findings=$build/findings/$target
  log=$build/logs/$target.log
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  cp "$root/fuzz/corpus/$target/"* "$work/"
  found_before=$(count_findings "$findings")

  status=0
  "$build/bin/$target" "$work" \
    -max_total_time="$seconds" \
    -max_len="$(max_len "$target")" \
    -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?

  executions=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -n 1)
  found_after=$(count_findings "$findings")
  if [[ $status -ne 0 || $found_after -gt $found_before ]]; then
    echo "$target: ${executions:-?} executions, FOUND A PROBLEM (exit $status); log: $log"
    grep -E 'ERROR|Broken invariant|detail:|runtime error|Test unit written' "$log" | head -n 20 | sed 's/^/  /'
    failed+=("$target")
  else
    echo "$target: ${executions:-?} executions, no crash"
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "Problems found by: ${failed[*]}" >&2
  exit 1
fi
