#!/usr/bin/env bash
# Builds the Release preset and makes the packages: a .deb and a portable .tar.gz.
# Prints the package file names, one per line, at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release
cmake --build --preset release

cd build/release
marker=$(mktemp)
trap 'rm -f "$marker"' EXIT
cpack -G "DEB;TGZ"

echo "Packages in $(pwd):"
find . -maxdepth 1 -type f \( -name 'balvestra*.deb' -o -name 'balvestra*.tar.gz' \) \
  -newer "$marker" -printf '%f\n' | sort
