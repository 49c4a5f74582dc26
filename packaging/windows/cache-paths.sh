# shellcheck shell=bash
# shellcheck disable=SC2034  # the variables are for the scripts that source this
# Sourced by the Windows build scripts: where the libraries built for Windows are
# cached, keyed by version and configure flags, outside the checkout.
balvestra_cache="${BALVESTRA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/balvestra}"
windows_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
toolchain_file="$windows_dir/mingw-w64-x86_64.cmake"

# Debian's version of the host Qt, without a binary-only rebuild suffix: the source
# package of that version is cross-built.
qt_debian_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
qt_debian_version="${qt_debian_version%%+b[0-9]*}"
qt_version="${qt_debian_version%%[+~-]*}"

# Core, Gui, Widgets and Test with the windows platform plugin and the bundled
# third-party libraries; the rest is off. OpenGL is off through its input (the
# feature alone leaves dynamic GL on), tablets because Debian's source has no
# wintab header.
qt_configure_flags=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF
)
qt_flags_hash="$(printf '%s\n' "${qt_configure_flags[@]}" | sha256sum | cut -c1-12)"
qt_prefix="$balvestra_cache/qt-$qt_version-mingw-$qt_flags_hash"

gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
gtest_configure_flags=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF)
gtest_flags_hash="$(printf '%s\n' "${gtest_configure_flags[@]}" | sha256sum | cut -c1-12)"
gtest_prefix="$balvestra_cache/googletest-${gtest_version%%-*}-mingw-$gtest_flags_hash"

# CLI11 and nlohmann-json are header-only; their own config files would put the
# host's whole include folder before MinGW's headers, so a prefix of their own
# holds links to just their folders.
header_prefix="$balvestra_cache/header-only-mingw"

# Wine's own settings folder, kept beside the libraries.
export WINEPREFIX="${WINEPREFIX:-$balvestra_cache/wine}"
