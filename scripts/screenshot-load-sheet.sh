#!/usr/bin/env bash
# Renews docs/load-sheet.png: builds the screenshot program and draws the load
# sheet window for a "Vacation" load of the example aircraft of the shipped
# Configs.ini, offscreen, so no display is needed.
#
#   scripts/screenshot-load-sheet.sh [AIRCRAFT [SEED]]
#       (default "Example Jet (station plan)", seed 7)
#
# It builds with the dev preset in build/dev; BALVESTRA_BUILD_DIR names
# another build folder (configured as a Debug build with tests).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
if [[ -n "${BALVESTRA_BUILD_DIR:-}" ]]; then
  build_dir=$BALVESTRA_BUILD_DIR
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBALVESTRA_BUILD_TESTS=ON >/dev/null
else
  build_dir=build/dev
  cmake --preset dev >/dev/null
fi
cmake --build "$build_dir" --target balvestra_load_sheet_screenshot

mkdir -p docs
# The picture is of a 96 dpi desktop at scale 1, whatever this session uses.
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI QT_QPA_PLATFORM=offscreen \
  "$build_dir/bin/balvestra_load_sheet_screenshot" docs/load-sheet.png "$@"
