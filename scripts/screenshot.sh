#!/usr/bin/env bash
# Renews the README's pictures of the real windows, drawn offscreen, so no
# display is needed: docs/main-window.png (the main window after a "Vacation"
# load on the shipped Configs.ini) and docs/load-sheet.png (the load sheet of
# the shipped example aircraft after a "Vacation" load, seed 7), both at
# 100 %, and docs/load-sheet-150.png, the load sheet at 150 % (Windows'
# "150 %" scaling of a 1920 x 1080 screen: a pixel ratio of 1.5).
#
#   scripts/screenshot.sh
#
# It builds with the dev preset in build/dev; BALVESTRA_BUILD_DIR names
# another build folder (configured as a Debug build with tests).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --test
if [[ -n "${BALVESTRA_BUILD_DIR:-}" ]]; then
  build_dir=$BALVESTRA_BUILD_DIR
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBALVESTRA_BUILD_TESTS=ON >/dev/null
else
  build_dir=build/dev
  cmake --preset dev >/dev/null
fi
cmake --build "$build_dir" --target balvestra_screenshot balvestra_load_sheet_screenshot

mkdir -p docs
# The pictures are of a 96 dpi desktop at scale 1, whatever this session uses.
draw() {
  env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI QT_QPA_PLATFORM=offscreen "$@"
}
draw "$build_dir/bin/balvestra_screenshot" docs/main-window.png "Boeing 737-800"
draw "$build_dir/bin/balvestra_load_sheet_screenshot" docs/load-sheet.png
QT_QPA_PLATFORM=offscreen:configfile=tests/ui/screens/1920x1080-150.json \
  "$build_dir/bin/balvestra_load_sheet_screenshot" docs/load-sheet-150.png
