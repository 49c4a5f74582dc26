#!/usr/bin/env bash
# Builds the Windows version on Debian in one go: installs the packages it
# needs, builds Qt and GoogleTest for Windows into the cache folder when they
# are not there yet (see cache-paths.sh), cross-builds both programs with the
# windows preset, and makes the portable folder, its zip and the installer:
#
#   packaging/windows/build.sh   ->  build/windows/dist/Balvestra/
#                                    build/windows/dist/balvestra-<version>-windows-x86_64.zip
#                                    build/windows/dist/balvestra-<version>-windows-x86_64-setup.exe
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/install-deps.sh --windows
packaging/windows/build-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows -j "${BALVESTRA_JOBS:-$(nproc)}"

dist=build/windows/dist
packaging/windows/make-portable.sh build/windows "$dist"
packaging/windows/make-installer.sh "$dist/Balvestra" build/windows/packaging/windows/balvestra.ico "$dist"
