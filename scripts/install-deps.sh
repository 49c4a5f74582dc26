#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages Balvestra needs, and only those. Quick
# and quiet when everything is already there.
#
#   scripts/install-deps.sh            build and run the programs
#   scripts/install-deps.sh --test     ... and build and run the tests
#   scripts/install-deps.sh --bench    ... and the benchmarks (bench/run.sh)
#   scripts/install-deps.sh --fuzz     ... and the fuzz targets (fuzz/run.sh)
#   scripts/install-deps.sh --windows  ... and the Windows version (packaging/windows/build.sh)
#   scripts/install-deps.sh --sim      ... and FlightGear for the live-loading test
#
# Groups can be combined.
set -euo pipefail

# The compiler and build tools, Qt (its CMake files look for OpenGL headers
# and ask pkg-config about xkbcommon), the font the windows fall back to, and
# the two header-only libraries of balvestra-cli.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev fonts-dejavu-core
  nlohmann-json3-dev libcli11-dev
)
for group in "$@"; do
  case $group in
    # GoogleTest; strace for the check that the programs write no file;
    # dpkg-dev and file for cpack's .deb (dpkg-shlibdeps), and a virtual
    # display for the test of what the packaged window loads.
    --test) packages+=(libgtest-dev libgmock-dev strace dpkg-dev file xauth xvfb) ;;
    --bench) packages+=(libbenchmark-dev) ;;
    # libFuzzer comes with clang's runtime.
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    # The MinGW-w64 cross compiler; dpkg-dev unpacks Qt's Debian source and
    # googletest ships the source built for Windows; rsvg-convert and icotool
    # make the .ico; zip and NSIS the download and the installer; Wine and a
    # virtual display run the tests (fonts-wine draws its window frames);
    # xwd, netpbm and xdotool take the screenshots.
    --windows)
      packages+=(g++-mingw-w64-x86-64-posix dpkg-dev googletest perl
                 librsvg2-bin icoutils zip nsis wine wine64 fonts-wine
                 xvfb xauth x11-apps netpbm xdotool fonts-dejavu-core)
      ;;
    # FlightGear (fgfs lands in /usr/games; its data package is about 1.3 GB,
    # hence a group of its own), run headless on a virtual display; iproute2
    # brings up the loopback interface of its own network namespace.
    --sim) packages+=(flightgear flightgear-data-base xvfb xauth iproute2 util-linux) ;;
    *)
      echo "usage: $0 [--test] [--bench] [--fuzz] [--windows] [--sim]" >&2
      exit 2
      ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
