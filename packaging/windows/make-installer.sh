#!/usr/bin/env bash
# Makes the NSIS installer from the portable folder:
#   make-installer.sh PORTABLE_FOLDER ICON OUT_DIR  ->  OUT_DIR/balvestra-<version>-windows-x86_64-setup.exe
set -euo pipefail
windows_dir="$(cd "$(dirname "$0")" && pwd)"
portable="$(realpath "$1")"
icon="$(realpath "$2")"
out="$(realpath -m "$3")"
version="$(sed -n 's/^project(Balvestra VERSION \([0-9.]*\).*/\1/p' "$windows_dir/../../CMakeLists.txt")"
mkdir -p "$out"

# The uninstaller removes exactly the files installed from the portable folder
# (Configs.ini and its .new twin it names itself), deepest folders last.
files="$out/installed-files.nsh"
(
  cd "$portable"
  find . -type f ! -name Configs.ini | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$files"

setup="$out/balvestra-$version-windows-x86_64-setup.exe"
makensis -V2 -DVERSION="$version" -DPORTABLE="$portable" -DICON="$icon" -DFILES="$files" \
  -DOUTFILE="$setup" "$windows_dir/installer.nsi"
echo "$setup"
