#!/usr/bin/env bash
# Makes the NSIS installer from the portable folder:
#   make-installer.sh PORTABLE_FOLDER ICON OUT_DIR [VERSION]
#     ->  OUT_DIR/balvestra-<version>-windows-x86_64-setup.exe
# VERSION (default: the project's) gives the same build another package version,
# as the upgrade test needs.
set -euo pipefail
windows_dir="$(cd "$(dirname "$0")" && pwd)"
portable="$(realpath "$1")"
icon="$(realpath "$2")"
out="$(realpath -m "$3")"
version="${4:-$(sed -n 's/^project(Balvestra VERSION \([0-9.]*\).*/\1/p' "$windows_dir/../../CMakeLists.txt")}"
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "not a version: $version" >&2; exit 2; }
mkdir -p "$out"

# The uninstaller removes exactly the files installed from the portable folder,
# deepest folders last (Configs.ini, the user's list, is not one of them).
files="$(mktemp --suffix=.nsh)"
trap 'rm -f "$files"' EXIT
# shellcheck disable=SC2016  # $INSTDIR is NSIS's, written as it stands
(
  cd "$portable"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$files"

setup="$out/balvestra-$version-windows-x86_64-setup.exe"
makensis -V2 -DVERSION="$version" -DPORTABLE="$portable" -DICON="$icon" -DFILES="$files" \
  -DOUTFILE="$setup" "$windows_dir/installer.nsi"
echo "$setup"
