#!/usr/bin/env bash
# Cross-builds Qt's base module for Windows from Debian's qt6-base source of the
# host Qt's version, into the cache folder (see cache-paths.sh); an existing
# build of the same version and flags is reused.
set -euo pipefail
# shellcheck source=cache-paths.sh
source "$(dirname "$0")/cache-paths.sh"
# shellcheck source=debian-source.sh
source "$windows_dir/debian-source.sh"

if [[ -f "$qt_prefix/.complete" ]]; then
  echo "Qt $qt_version for Windows: $qt_prefix (cached)"
  exit 0
fi

jobs="${BALVESTRA_JOBS:-6}"
work="$balvestra_cache/work/qt-$qt_version-mingw-$qt_flags_hash"
echo "Qt $qt_version for Windows: building into $qt_prefix ($jobs jobs)"
mkdir -p "$work"
fetch_debian_source qt6-base "$qt_debian_version" "$balvestra_cache/apt" "$work/source"

cmake -S "$work/source" -B "$work/build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" -DBALVESTRA_WINDOWS_PREFIXES=/usr/x86_64-w64-mingw32 \
  -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_configure_flags[@]}" >"$work/configure.log" 2>&1 ||
  { tail -n 40 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
  { grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2; exit 1; }

# Installed beside the final folder and moved into place at once, so an interrupted
# build never looks complete.
stage="$work/stage"
rm -rf "$stage"
DESTDIR="$stage" cmake --install "$work/build" >/dev/null
rm -rf "$qt_prefix"
mkdir -p "$(dirname "$qt_prefix")"
mv "$stage$qt_prefix" "$qt_prefix"
printf '%s\n' "${qt_configure_flags[@]}" >"$qt_prefix/.complete"
rm -rf "$work"
echo "Qt $qt_version for Windows: $(du -sh "$qt_prefix" | cut -f1) in $qt_prefix"
