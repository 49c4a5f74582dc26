#!/usr/bin/env bash
# The Windows version, built and tested on Debian: packaging/windows/build.sh
# (Qt for Windows into the cache folder when it is not there yet, both programs,
# the portable folder, its zip and the installer), then under Wine:
#   - the cross-built test suites (logic and windows, offscreen) through ctest;
#   - balvestra-cli against the Linux build, byte for byte apart from CR LF;
#   - the portable folder in a non-ASCII program folder: the CLI through PATH,
#     a window session on a virtual display, balvestra.exe itself;
#   - the installer: an upgrade keeps the user's Configs.ini; the uninstaller;
#   - balvestra-cli --send simconnect against SimConnect.dll of our own.
# Each step's time is printed; the exit status is 0 only when all passed.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=../../packaging/windows/cache-paths.sh
source packaging/windows/cache-paths.sh

timings=()
timed() {
  local label="$1" start=$SECONDS
  shift
  echo "=== $label"
  "$@"
  timings+=("$label: $((SECONDS - start)) s")
}

timed "Windows build (packages, Qt and GoogleTest when missing, programs, zip, installer)" \
  packaging/windows/build.sh
timed "Linux balvestra-cli for the comparison" \
  bash -c 'cmake --preset dev && cmake --build --preset dev --target balvestra-cli'

# One Wine server for all the runs: no start-up and shutdown between tests.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -k 2>/dev/null || true
wineserver -p
wineboot -i >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT

failures=0
step() {
  local label="$1"
  shift
  local start=$SECONDS status=0
  echo "=== $label"
  "$@" || status=$?
  timings+=("$label: $((SECONDS - start)) s")
  if ((status != 0)); then
    echo "FAILED: $label (status $status)"
    failures=$((failures + 1))
  fi
}

dist=build/windows/dist
# A test process that Wine fails to start ends within milliseconds without
# running a test (seen once, 0.06 s for a test that takes 3 s); a second start tells that
# apart from a failing test, which fails again and prints its output.
step "the Windows test suites under Wine" \
  ctest --preset windows -j "$(nproc)" --output-on-failure --repeat until-pass:2
step "balvestra-cli on Windows against Linux" \
  tests/windows/cli-compare-test.sh build/dev/bin/balvestra-cli "$dist/Balvestra/balvestra-cli.exe"
step "the portable folder under Wine" \
  tests/windows/window-smoke-test.sh "$dist/Balvestra" build/windows build/dev/bin/balvestra-cli
step "the installer's upgrade under Wine" \
  tests/windows/installer-upgrade-test.sh "$dist/Balvestra" build/windows/packaging/windows/balvestra.ico
step "--send simconnect under Wine" \
  tests/windows/simconnect-send-test.sh "$dist/Balvestra" build/windows/bin/SimConnect.dll

echo "=== times"
printf '  %s\n' "${timings[@]}"
echo "=== sizes"
du -sh "$dist/Balvestra" "$dist"/*.zip "$dist"/*-setup.exe | sed 's/^/  /'
((failures == 0)) || { echo "Windows tests: $failures of 5 steps failed"; exit 1; }
echo "Windows tests: all 5 steps passed"
