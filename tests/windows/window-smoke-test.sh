#!/usr/bin/env bash
# The conditions given to check are evaluated there, so they stand in single quotes.
# shellcheck disable=SC2016,SC2034
# The Windows version as a user gets it, under Wine: the portable folder is
# unpacked into a program folder with non-ASCII letters in its path
# (C:\users\<name>\Zoë\Flüge\Balvestra), nothing else on Wine's PATH, so only
# the DLLs the folder carries are there.
#   - both executables carry the icon and the version information;
#   - balvestra-cli --list, started through PATH, finds the folder's
#     Configs.ini (made at this first start from Configs.ini.new) and lists
#     the shipped aircraft as the Linux build does, in CR LF lines;
#   - the window program's session on a virtual display (balvestra_window_smoke
#     beside balvestra.exe, with the same DLLs and plugins): the main window
#     lists the shipped aircraft, a load is built through the buttons, and EXIT
#     is answered Yes in the real message box;
#   - balvestra.exe itself starts and stays up with its window shown.
#
#   window-smoke-test.sh PORTABLE_FOLDER WINDOWS_BUILD_DIR LINUX_CLI [SCREENSHOT_DIR]
# With SCREENSHOT_DIR, the window and the whole screen are saved there.
set -uo pipefail
tests_dir="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../packaging/windows/cache-paths.sh
source "$tests_dir/../../packaging/windows/cache-paths.sh"
# shellcheck source=VirtualDisplay.sh
source "$tests_dir/VirtualDisplay.sh"
portable="$(realpath "$1")"
build="$(realpath "$2")"
linux_cli="$(realpath "$3")"
shots="${4:+$(realpath -m "$4")}"
source_dir="$(realpath "$windows_dir/../..")"

windows_path() { local path="$1"; printf 'Z:%s' "${path//\//\\}"; }
export LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
# shellcheck source=Checks.sh
source "$tests_dir/Checks.sh"
balvestra_pid=""
cleanup() {
  [[ -n "$balvestra_pid" ]] && kill "$balvestra_pid" 2>/dev/null
  wineserver -k 2>/dev/null
  stop_virtual_display
  rm -rf "$work" "$program_parent"
}
work="$(mktemp -d)"
trap cleanup EXIT

# Wine's desktop process starts with the first program and keeps the display
# it found then: the display comes first, and a Wine started without it ends.
wineserver -k 2>/dev/null
start_virtual_display || exit 1

# The user's folder inside Wine.
profile="$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')"
profile_unix="$(winepath -u "$profile" 2>/dev/null)"
[[ -d "$profile_unix" ]] || { echo "FAIL: no Wine user folder ($profile)"; exit 1; }
program_parent="$profile_unix/Zoë"
folder="$program_parent/Flüge/Balvestra"
folder_windows="$profile\\Zoë\\Flüge\\Balvestra"
rm -rf "$program_parent"
mkdir -p "$(dirname "$folder")"
cp -r "$portable" "$folder"
check "the portable folder holds no Configs.ini before the first start" '[[ ! -e "$folder/Configs.ini" ]]'
version="$(sed -n 's/^project(Balvestra VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"
for program in balvestra balvestra-cli; do
  check "$program.exe carries the icon and the version information of $version" \
    'wrestool -l --type=14 "$folder/$program.exe" | grep -q IDI_ICON1 &&
     wrestool -x --raw --type=16 "$folder/$program.exe" | tr -d "\\0" | grep -aq "ProductVersion$version"'
done

# balvestra-cli through PATH, from another working folder.
(cd "$work" && wine cmd /c "set PATH=$folder_windows;%PATH%&& balvestra-cli --list") \
  >"$work/list.out" 2>"$work/list.err"
"$linux_cli" --config "$source_dir/data/Configs.ini" --list | sed 's/$/\r/' >"$work/list.expected"
echo "--- balvestra-cli --list in $folder_windows"
tr -d '\r' <"$work/list.out"
check "balvestra-cli lists the shipped aircraft as Linux does, in CR LF lines" \
  'cmp -s "$work/list.expected" "$work/list.out"'
check "the first start made Configs.ini from Configs.ini.new" \
  'cmp -s "$folder/Configs.ini.new" "$folder/Configs.ini"'

echo "--- the window session on display $DISPLAY"
cp "$build/bin/balvestra_window_smoke.exe" "$qt_prefix/bin/Qt6Test.dll" "$folder/"
mapfile -t aircraft < <(cut -f1 <"$work/list.expected" | tr -d '\r')
shot_args=()
[[ -n "$shots" ]] && mkdir -p "$shots" && shot_args=(--screenshot "$(windows_path "$shots/window.png")")
(cd "$folder" && timeout 120 wine ./balvestra_window_smoke.exe "${shot_args[@]}" "${aircraft[@]}") \
  >"$work/smoke.out" 2>"$work/smoke.err"
smoke_status=$?
tr -d '\r' <"$work/smoke.out"
check "the window session ended with status 0 on EXIT answered Yes (status $smoke_status)" \
  '((smoke_status == 0))'
check "the window session did every step" \
  '! grep -q FAILED "$work/smoke.out" && grep -q "ok: the program ended" "$work/smoke.out"'
rm -f "$folder/balvestra_window_smoke.exe" "$folder/Qt6Test.dll"

echo "--- balvestra.exe"
(cd "$work" && exec wine "$folder/balvestra.exe") >"$work/window.out" 2>&1 &
balvestra_pid=$!
shown=0
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Balvestra  ---  v1.0"'; then shown=1; break; fi
  sleep 0.2
done
check "balvestra.exe shows its main window" '((shown == 1))'
sleep 2
check "balvestra.exe is still running" 'kill -0 "$balvestra_pid" 2>/dev/null'
if [[ -n "$shots" ]]; then
  xwd -root -silent >"$shots/screen.xwd" && echo "screen saved as $shots/screen.xwd"
fi
kill "$balvestra_pid" 2>/dev/null
wait "$balvestra_pid" 2>/dev/null
balvestra_pid=""

echo "window smoke test: $passed passed, $failed failed"
((failed == 0))
