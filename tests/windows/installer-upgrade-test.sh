#!/usr/bin/env bash
# The conditions given to check are evaluated there, so they stand in single quotes.
# shellcheck disable=SC2016,SC2034
# Does with the Windows installer what a user does across an upgrade, under
# Wine: installs version N silently (/S), without administrator rights, into
# the user's programs folder; adds an aircraft to the installed Configs.ini;
# installs N+1 (another version number, and a shipped list with one more
# aircraft) over it; balvestra-cli --list must still list the user's aircraft,
# Configs.ini must be the user's byte for byte and Configs.ini.new the new
# shipped list. Then the uninstaller removes what was installed, the Start-menu
# entry and the uninstall entry, and leaves the user's Configs.ini.
#
# Each listing is printed before and after the upgrade.
#
#   installer-upgrade-test.sh PORTABLE_FOLDER ICON
set -uo pipefail
tests_dir="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../packaging/windows/cache-paths.sh
source "$tests_dir/../../packaging/windows/cache-paths.sh"
portable="$(realpath "$1")"
icon="$(realpath "$2")"

export LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
readonly kVersionN=1.0.0 kVersionN1=1.0.1
readonly kUserAircraft="Balvestra Test 737-700" kShippedAircraft="Balvestra Test A220-300"
readonly kUninstallKey='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Balvestra'
# shellcheck source=Checks.sh
source "$tests_dir/Checks.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Appends aircraft NAME as the next section of FILE (CR LF lines, as Notepad
# keeps them) and raises NumOfAircraft, rewriting the file in place.
add_aircraft() {
  local file="$1" name="$2"
  tr -d '\r' <"$file" | awk -v name="$name" '
    tolower($0) ~ /^[ \t]*numofaircraft[ \t]*=/ { count = substr($0, index($0, "=") + 1) + 1
                                                  print "NumOfAircraft=" count; next }
    { print }
    END { printf "\n[%d]\nName=%s\nFirst=0\nBusiness=12\nCoach=114\n", count, name }
  ' | sed 's/$/\r/' >"$work/edited.ini"
  cat "$work/edited.ini" >"$file"
}

# The two installers: N from the portable folder, N+1 from a copy whose
# shipped list has one more aircraft.
packaging="$windows_dir"
"$packaging/make-installer.sh" "$portable" "$icon" "$work/n" "$kVersionN" >/dev/null ||
  { echo "FAIL: no installer $kVersionN"; exit 1; }
cp -r "$portable" "$work/portable-n1"
add_aircraft "$work/portable-n1/Configs.ini.new" "$kShippedAircraft"
"$packaging/make-installer.sh" "$work/portable-n1" "$icon" "$work/n1" "$kVersionN1" >/dev/null ||
  { echo "FAIL: no installer $kVersionN1"; exit 1; }
setup_n="$work/n/balvestra-$kVersionN-windows-x86_64-setup.exe"
setup_n1="$work/n1/balvestra-$kVersionN1-windows-x86_64-setup.exe"

# Where a per-user install goes, and its Start-menu entry.
windows_folder() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
local_app_data="$(windows_folder LOCALAPPDATA)"
app_data="$(windows_folder APPDATA)"
install_windows="$local_app_data\\Programs\\Balvestra"
install="$(winepath -u "$install_windows" 2>/dev/null)"
shortcut="$(winepath -u "$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\Balvestra.lnk" 2>/dev/null)"
[[ -n "$install" && -n "$shortcut" ]] || { echo "FAIL: no Wine user folders"; exit 1; }
# A clean start: no earlier copy.
rm -rf "$install" "$shortcut"
wine reg delete "$kUninstallKey" /f >/dev/null 2>&1

installed_version() {
  wine reg query "$kUninstallKey" /v DisplayVersion 2>/dev/null | tr -d '\r' |
    awk '$1 == "DisplayVersion" { print $3 }'
}
list_aircraft() {
  echo "--- balvestra-cli --list: $1"
  list_status=0
  (cd "$work" && wine "$install/balvestra-cli.exe" --list) >"$work/list.out" 2>"$work/list.err" ||
    list_status=$?
  tr -d '\r' <"$work/list.out"
  cat "$work/list.err"
}
listed() { grep -q "^$1"$'\t' "$work/list.out"; }

echo "--- installing $kVersionN into $install_windows"
setup_status=0
wine "$setup_n" /S || setup_status=$?
check "the installer $kVersionN succeeds" '((setup_status == 0))'
check "the programs are in the user's programs folder" \
  '[[ -f "$install/balvestra.exe" && -f "$install/balvestra-cli.exe" && -f "$install/platforms/qwindows.dll" ]]'
check "a first install gets Configs.ini as the shipped list, and Configs.ini.new beside it" \
  'cmp -s "$install/Configs.ini" "$portable/Configs.ini.new" && cmp -s "$install/Configs.ini.new" "$portable/Configs.ini.new"'
check "the Start menu has the entry, and the folder an uninstaller" \
  '[[ -f "$shortcut" && -f "$install/Uninstall.exe" ]]'
check "the uninstall entry is the user's and names $kVersionN" '[[ "$(installed_version)" == "$kVersionN" ]]'
list_aircraft "version $kVersionN as installed"
check "balvestra-cli lists the shipped aircraft" '((list_status == 0)) && listed "Boeing 737-800"'

add_aircraft "$install/Configs.ini" "$kUserAircraft"
cp "$install/Configs.ini" "$work/users.ini"
list_aircraft "version $kVersionN with the user's aircraft added"
check "the added aircraft is listed" 'listed "$kUserAircraft"'

echo "--- installing $kVersionN1 over it"
setup_status=0
wine "$setup_n1" /S || setup_status=$?
check "the installer $kVersionN1 succeeds" '((setup_status == 0))'
check "the uninstall entry names $kVersionN1" '[[ "$(installed_version)" == "$kVersionN1" ]]'
list_aircraft "version $kVersionN1 installed over it"
check "the user's aircraft is still listed after the upgrade" \
  '((list_status == 0)) && listed "$kUserAircraft"'
check "Configs.ini is the user's byte for byte" 'cmp -s "$work/users.ini" "$install/Configs.ini"'
check "Configs.ini.new is the new shipped list, with its new aircraft" \
  'cmp -s "$work/portable-n1/Configs.ini.new" "$install/Configs.ini.new" && grep -q "$kShippedAircraft" "$install/Configs.ini.new"'

echo "--- uninstalling"
# The uninstaller runs a copy of itself from the temporary folder, so that it
# can remove itself too; wineserver -w waits for that copy to end.
wine "$install/Uninstall.exe" /S
wineserver -w
remaining="$(cd "$install" 2>/dev/null && find . -type f | sort | tr '\n' ' ')"
check "the uninstaller leaves only the user's Configs.ini (left: $remaining)" \
  '[[ "$remaining" == "./Configs.ini " ]] && cmp -s "$work/users.ini" "$install/Configs.ini"'
check "the Start-menu entry and the uninstall entry are gone" \
  '[[ ! -e "$shortcut" && -z "$(installed_version)" ]]'
rm -rf "$install"

echo "installer upgrade test: $passed passed, $failed failed"
((failed == 0))
