#!/usr/bin/env bash
# Builds what the Windows version links against into the cache folder (see
# cache-paths.sh), reusing what is there: Qt (build-qt.sh), GoogleTest from the
# source Debian's googletest package ships, and a prefix for the header-only
# CLI11 and nlohmann-json. Leaves mingw-prefixes.cmake in the cache folder for
# the toolchain file.
set -euo pipefail
# shellcheck source=cache-paths.sh
source "$(dirname "$0")/cache-paths.sh"

"$windows_dir/build-qt.sh"

if [[ -f "$gtest_prefix/.complete" ]]; then
  echo "GoogleTest for Windows: $gtest_prefix (cached)"
else
  echo "GoogleTest for Windows: building into $gtest_prefix"
  work="$balvestra_cache/work/googletest-mingw-$gtest_flags_hash"
  rm -rf "$work" "$gtest_prefix"
  cmake -S /usr/src/googletest -B "$work" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" -DBALVESTRA_WINDOWS_PREFIXES=/usr/x86_64-w64-mingw32 \
    -DCMAKE_INSTALL_PREFIX="$gtest_prefix" "${gtest_configure_flags[@]}" >"$work.log" 2>&1 ||
    { tail -n 30 "$work.log" >&2; exit 1; }
  cmake --build "$work" -j "${BALVESTRA_JOBS:-6}" >>"$work.log" 2>&1 || { tail -n 30 "$work.log" >&2; exit 1; }
  cmake --install "$work" >>"$work.log" 2>&1
  printf '%s\n' "${gtest_configure_flags[@]}" >"$gtest_prefix/.complete"
  rm -rf "$work" "$work.log"
fi

# Links to just the two header folders, and copies of their config files, which
# find their include folder relative to themselves.
rm -rf "$header_prefix"
mkdir -p "$header_prefix/include" "$header_prefix/share/cmake"
ln -s /usr/include/CLI "$header_prefix/include/CLI"
ln -s /usr/include/nlohmann "$header_prefix/include/nlohmann"
cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$header_prefix/share/cmake/"

cat >"$balvestra_cache/mingw-prefixes.cmake" <<PREFIXES
# Written by packaging/windows/build-deps.sh: the Windows libraries in this cache.
set(BALVESTRA_WINDOWS_PREFIXES "$qt_prefix;$gtest_prefix;$header_prefix")
PREFIXES
