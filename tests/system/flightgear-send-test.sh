#!/usr/bin/env bash
# The load sent into a real FlightGear and read back: starts fgfs headless
# (a virtual display, no sound, no scenery download, no AI traffic, the frame
# rate capped) with the project's own test aircraft (tests/data/flightgear),
# its property server on a free loopback port, in a network namespace of its
# own where the machine allows one; sets the hold-down once the flight model
# runs; sends a load with balvestra-cli --send; and checks the stations, the
# total weight and the CG FlightGear reports against Balvestra's figures.
#
#   tests/system/flightgear-send-test.sh BALVESTRA-CLI CHECK-PROGRAM DATA-FOLDER
#
# Exit 77 (skipped) where FlightGear is not installed, unless
# BALVESTRA_REQUIRE_FLIGHTGEAR=1 (CI), which makes that a failure.
set -euo pipefail

if [[ ${1:-} == --in-namespace ]]; then
  shift
  ip link set lo up
  in_namespace=1
else
  in_namespace=0
fi
(($# == 3)) || { echo "usage: $0 BALVESTRA-CLI CHECK-PROGRAM DATA-FOLDER" >&2; exit 2; }
cli=$(realpath "$1")
check=$(realpath "$2")
data=$(realpath "$3")
fgfs=${BALVESTRA_FGFS:-/usr/games/fgfs}

missing=()
[[ -x $fgfs ]] || missing+=("$fgfs")
for tool in xvfb-run dbus-run-session; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]} > 0)); then
  if [[ ${BALVESTRA_REQUIRE_FLIGHTGEAR:-0} == 1 ]]; then
    echo "FAILED: FlightGear is required here, but ${missing[*]} is missing" \
      "(scripts/install-deps.sh --sim installs it)" >&2
    exit 1
  fi
  echo "skipped: FlightGear is not installed (${missing[*]} missing;" \
    "scripts/install-deps.sh --sim installs it)"
  exit 77
fi

# A network namespace of its own: nothing outside can reach the property
# server, and any port is free in it.
if ((in_namespace == 0)) && command -v unshare >/dev/null && command -v ip >/dev/null &&
  unshare -n true 2>/dev/null; then
  exec unshare -n -- "$0" --in-namespace "$@"
fi

start=$SECONDS
port=""
if ((in_namespace == 1)); then
  port=8080
else
  echo "no network namespace here: FlightGear listens on the machine's own network"
  for ((try = 0; try < 50; try++)); do
    candidate=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
      port=$candidate
      break
    fi
  done
  [[ -n $port ]] || { echo "FAILED: no free loopback port found" >&2; exit 1; }
fi

work=$(mktemp -d)
# FlightGear's home keeps its navigation cache between runs (about 15 s).
fg_home=${XDG_CACHE_HOME:-$HOME/.cache}/balvestra/flightgear-home
mkdir -p "$fg_home"
fg_pid=""
cleanup() {
  if [[ -n $fg_pid ]]; then
    kill -- "-$fg_pid" 2>/dev/null || true
    wait "$fg_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# One HTTP exchange with the property server, through bash's own /dev/tcp:
# METHOD PATH [BODY]; the answer's body on stdout.
http() {
  timeout 10 bash -c '
    exec 3<>"/dev/tcp/127.0.0.1/$0" || exit 1
    printf "%s %s HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Length: %d\r\n\r\n%s" \
      "$1" "$2" "${#3}" "$3" >&3
    sed "1,/^\r$/d" <&3' "$port" "$1" "$2" "${3:-}"
}

# A number property's value; empty when there is none.
value_of() {
  http GET "/json$1" 2>/dev/null | sed -n 's/.*"value":\(-\{0,1\}[0-9.]*\).*/\1/p'
}

# The llvmpipe renderer of this Mesa crashes compiling FlightGear's shaders;
# softpipe draws the few frames needed. Nothing of the scene is drawn.
echo "=== starting FlightGear (port $port, home $fg_home)"
GALLIUM_DRIVER=softpipe FG_HOME="$fg_home" setsid xvfb-run -a -s "-screen 0 640x480x24" \
  dbus-run-session -- "$fgfs" \
  --fg-aircraft="$data" --aircraft=BalvestraTest \
  --httpd="$port" \
  --disable-sound --disable-terrasync --disable-ai-traffic --disable-ai-models \
  --disable-real-weather-fetch --disable-splash-screen --disable-clouds --disable-clouds3d \
  --disable-random-objects --fog-fastest --timeofday=noon --geometry=320x240 \
  --prop:/sim/frame-rate-throttle-hz=15 \
  --prop:/sim/rendering/draw-mask/aircraft=false \
  --prop:/sim/rendering/draw-mask/models=false \
  --prop:/sim/rendering/draw-mask/terrain=false \
  >"$work/fgfs.log" 2>&1 &
fg_pid=$!

# The flight model runs once its simulation time moves; up to 10 minutes for
# a first start that builds the navigation cache.
running=0
for ((wait = 0; wait < 600; wait++)); do
  if ! kill -0 "$fg_pid" 2>/dev/null; then
    echo "FAILED: FlightGear ended before its flight model ran; its log ends:" >&2
    tail -n 30 "$work/fgfs.log" >&2
    exit 1
  fi
  sim_time=$(value_of /fdm/jsbsim/simulation/sim-time-sec || true)
  if [[ -n $sim_time ]] && awk -v t="$sim_time" 'BEGIN { exit !(t > 1) }'; then
    running=1
    break
  fi
  sleep 1
done
if ((running == 0)); then
  echo "FAILED: FlightGear's flight model did not run within 600 s; its log ends:" >&2
  tail -n 30 "$work/fgfs.log" >&2
  exit 1
fi
echo "flight model running after $((SECONDS - start)) s"
# Held down on the ramp now that the flight model runs (earlier can crash it).
http POST /json/ '{"name":"fdm","children":[{"name":"jsbsim","children":[{"name":"forces","children":[{"name":"hold-down","value":1}]}]}]}' >/dev/null

echo "=== balvestra-cli --send flightgear:127.0.0.1:$port"
status=0
"$cli" --config "$data/Configs.ini" --aircraft "Balvestra Test Aircraft" --seed 2024 --pax 6 \
  --format json --send "flightgear:127.0.0.1:$port" >"$work/load.json" 2>"$work/load.err" ||
  status=$?
cat "$work/load.err"
if ((status != 0)); then
  echo "FAILED: balvestra-cli --send ended with status $status" >&2
  exit 1
fi
echo "=== FlightGear's figures against Balvestra's"
"$check" "$work/load.json" "$port"
# The check itself: a zero-fuel weight 2 lbs off must fail it.
awk '/^  "zfw": / { sub(/[0-9.]+/, $2 + 2) } { print }' "$work/load.json" >"$work/off.json"
if "$check" "$work/off.json" "$port" >"$work/off.log"; then
  echo "FAILED: the check passed a zero-fuel weight 2 lbs off" >&2
  exit 1
fi
echo "the check fails a zero-fuel weight 2 lbs off, as it should"
echo "FlightGear system test: $((SECONDS - start)) s"
