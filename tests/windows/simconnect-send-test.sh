#!/usr/bin/env bash
# The conditions given to check are evaluated there, so they stand in single quotes.
# shellcheck disable=SC2016
# balvestra-cli.exe --send simconnect under Wine, against SimConnect.dll of
# our own (tests/windows/FakeSimConnectDll.cpp, which follows SimConnect's
# documented interface; no simulator): the portable folder is copied with the
# DLL beside balvestra-cli.exe, a load goes in and is read back, and the
# "Simulator:" block and json "simulator" object say so. Without the DLL in
# the program's folder, one planted in the current folder is not loaded: the
# message says SimConnect was not found and where it looked, exit 1.
#
#   simconnect-send-test.sh PORTABLE_FOLDER FAKE_SIMCONNECT_DLL
set -uo pipefail
# shellcheck source=../../packaging/windows/cache-paths.sh
source "$(dirname "$0")/../../packaging/windows/cache-paths.sh"
portable="$(realpath "$1")"
fake_dll="$(realpath "$2")"
export LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
windows_path() { local path="$1"; printf 'Z:%s' "${path//\//\\}"; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck source=Checks.sh
source "$(dirname "$0")/Checks.sh"

program="$work/Balvestra"
cp -r "$portable" "$program"
cp "$fake_dll" "$program/SimConnect.dll"
# The stations of the fake's aircraft: Pilot, then the plan's three (SimConnect
# counts from 1, station_load from 0).
cat >"$work/Configs.ini" <<'INI'
[Misc]
NumOfAircraft=1

[1]
Name=Test Jet
First=0
Business=4
Coach=20
Station1=station_load.1 = 0, 10.0, 0.0, 2.0, Business cabin, 0 | Business 4
Station2=station_load.2 = 0.000, -5.0, 0.0, 2.0, Coach cabin, 0 | Coach 20
Station3=station_load.3 = 0.0, -10.0, 0.0, -2.0 ; Hold | Baggage 100
EmptyWeight=10000
EmptyArm=-2.5
INI
config="$(windows_path "$work/Configs.ini")"
cli() { (cd "$work" && wine "$program/balvestra-cli.exe" --config "$config" "$@"); }

status=0
cli --aircraft "Test Jet" --seed 7 --format json --send simconnect >"$work/json.out" 2>"$work/json.err" ||
  status=$?
check "--send simconnect exits 0 (status $status: $(tr -d '\r' <"$work/json.err"))" '((status == 0))'
check "nothing on the error output" '[[ ! -s $work/json.err ]]'
check "the json simulator object has the load read back" 'python3 - "$work/json.out" "$(windows_path "$program")" <<'"'PY'"'
import json, sys
document = json.load(open(sys.argv[1], encoding="utf-8"))
simulator = document["simulator"]
assert simulator["name"] == "Balvestra'"'"'s SimConnect test double", simulator
assert simulator["address"] == "SimConnect (" + sys.argv[2] + "\\SimConnect.dll)", simulator
assert simulator["sent"] is True and simulator["refusals"] == [], simulator
# The pilot is not in the plan: a station more than the plan, as FlightGear warns.
assert simulator["warnings"] == [
    "Balvestra'"'"'s SimConnect test double'"'"'s aircraft has 4 payload stations, the plan 3."
], simulator
own = document["stations"]
assert [s["index"] for s in simulator["stations"]] == [1, 2, 3], simulator
assert [s["weight"] for s in simulator["stations"]] == [s["weight"] for s in own], simulator
assert sum(s["weight"] for s in own) > 0
# The empty aircraft, its pilot and the plan stations.
assert simulator["total_weight"] == 10000 + 170 + sum(s["weight"] for s in own), simulator
assert simulator["cg_arm"] is None
PY'

status=0
cli --aircraft "Test Jet" --seed 7 --send msfs >"$work/text.out" 2>"$work/text.err" || status=$?
tr -d '\r' <"$work/text.out" >"$work/text.lf"
check "--send msfs exits 0 (status $status)" '((status == 0))'
check "the text ends with the Simulator: block" \
  'grep -Pzq "\nSimulator: Balvestra.s SimConnect test double at SimConnect \(Z:.*\\\\SimConnect\.dll\)\nstation_load\.1 \(Business cabin\): ([0-9,]+ lbs) \(Balvestra: \1\)\nstation_load\.2 \(Coach cabin\): ([0-9,]+ lbs) \(Balvestra: \2\)\nstation_load\.3 \(Hold\): ([0-9,]+ lbs) \(Balvestra: \3\)\nTotal Weight: " "$work/text.lf"'

# A SimConnect.dll in the current folder is never loaded.
rm "$program/SimConnect.dll"
cp "$fake_dll" "$work/SimConnect.dll"
status=0
cli --aircraft "Test Jet" --seed 7 --send simconnect >"$work/none.out" 2>"$work/none.err" || status=$?
tr -d '\r' <"$work/none.err" >"$work/none.lf"
check "without SimConnect.dll beside the program: exit 1 (status $status)" '((status == 1))'
check "the message says where it looked, the program folder first" \
  'grep -Pzq "^SimConnect was not found: no SimConnect.dll to load. Looked at:\n  Z:.*\\\\Balvestra\\\\SimConnect\.dll \(not there\)\n" "$work/none.lf"'
check "nothing was sent" 'tr -d "\r" <"$work/none.out" | grep -q "^Nothing was sent.$"'

echo "simconnect-send-test: $passed passed, $failed failed"
((failed == 0))
