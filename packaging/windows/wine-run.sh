#!/usr/bin/env bash
# Runs a Windows program under Wine with Balvestra's settings: its own Wine
# folder, no dialogs, no debug chatter, and the MinGW runtime and Qt on PATH.
set -euo pipefail
# shellcheck source=cache-paths.sh
source "$(dirname "$0")/cache-paths.sh"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
mingw_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
winpthread="/usr/x86_64-w64-mingw32/lib"
# Wine's drive Z: is the Linux root.
windows_path() { local path="$1"; printf 'Z:%s' "${path//\//\\}"; }
WINEPATH="$(windows_path "$mingw_runtime");$(windows_path "$winpthread");$(windows_path "$qt_prefix/bin")${WINEPATH:+;$WINEPATH}"
export WINEPATH

# Qt's offscreen platform on Windows (with its options, such as a screen
# configfile, too) looks for its fonts in a folder of its own.
if [[ "${QT_QPA_PLATFORM:-}" == offscreen* && -z "${QT_QPA_FONTDIR:-}" ]]; then
  QT_QPA_FONTDIR="$(windows_path /usr/share/fonts/truetype/dejavu)"
  export QT_QPA_FONTDIR
fi

# Wine drops QT_* variables on the way in, so cmd sets them inside Wine first
# (values without blanks: each set command is one word of cmd's line).
settings=()
while IFS= read -r variable; do
  settings+=(set "$variable&&")
done < <(env | grep '^QT_' || true)
if ((${#settings[@]} == 0)); then
  exec wine "$@"
fi
program="$1"
shift
[[ "$program" == /* ]] && program="$(windows_path "$program")"
exec wine cmd /c "${settings[@]}" "$program" "$@"
