#!/usr/bin/env bash
# Renews docs/main-window.png: builds the screenshot program and grabs the real
# main window after a "Vacation" load on the shipped Configs.ini, drawn
# offscreen, so no display is needed.
#
#   scripts/screenshot.sh [AIRCRAFT]      (default "Boeing 737-800")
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
cmake --build "$build_dir" --target balvestra_screenshot

mkdir -p docs
# The picture is of a 96 dpi desktop at scale 1, whatever this session uses.
env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI QT_QPA_PLATFORM=offscreen \
  "$build_dir/bin/balvestra_screenshot" docs/main-window.png "${1:-Boeing 737-800}"
