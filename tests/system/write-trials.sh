#!/usr/bin/env bash
# Trials of balvestra-cli --apply from outside, as an unlucky user would meet
# them: runs at the same moment, runs killed at any moment. They take minutes,
# so they are not part of the suite; run them by hand on a release build:
#
#   write-trials.sh pairs CLI DATA [N]    N pairs of --apply at once on one
#                                         package (400)
#   write-trials.sh kills CLI DATA [N]    N runs killed at a random moment,
#                                         each followed by a run that must find
#                                         and tell an interrupted write (500)
#   write-trials.sh syscalls CLI DATA     a run killed (by strace) before each
#                                         of its system calls in turn, from the
#                                         first that names the aircraft's file
#   write-trials.sh first-start CLI DATA [N]  N first starts of a portable
#                                         folder killed at a random moment: the
#                                         next start leaves no copy behind (200)
#
# DATA is the folder of the shipped Configs.ini. Prints the counts; exits 1
# when a trial broke a rule: a half-written file, a load lost, a layout.json
# that does not match the file after a run that said it was written, an
# interrupted write not told, a file left behind.
set -euo pipefail

[[ $# -ge 3 ]] || { sed -n '2,23p' "$0" >&2; exit 2; }
mode=$1
cli=$(realpath "$2")
data=$3
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/balvestra-trials-XXXXXX")
trap 'rm -rf "$sandbox"' EXIT
cp "$data/Configs.ini" "$sandbox/"
package=$sandbox/Community/example-jet
aircraft=$package/SimObjects/Airplanes/Example_Jet
cfg=$aircraft/flight_model.cfg
layout=$package/layout.json

# The package of tests/system/no-file-writes.sh: the example aircraft of the
# shipped Configs.ini, listed in its layout.json.
fresh_package() {
  rm -rf "$sandbox/Community"
  mkdir -p "$aircraft"
  printf '%s\r\n' '[VERSION]' 'major = 1' '' '[WEIGHT_AND_BALANCE]' 'empty_weight = 93000' \
    'station_load.0 = 170, 38.0, -1.5, 4.0, TT:MENU.PAYLOAD.PILOT, 1' \
    'station_load.1 = 170, 38.0, 1.5, 4.0, TT:MENU.PAYLOAD.COPILOT, 2' \
    'station_load.2 = 0, 24.0, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0' \
    'station_load.3 = 0, 5.0, 0.0, 3.0, Forward economy, 0' \
    'station_load.4 = 0, -20.0, 0.0, 3.0, Aft economy, 0' \
    'station_load.5 = 0, 15.0, 0.0, -3.0, Forward hold, 0' \
    'station_load.6 = 0, -22.0, 0.0, -3.0, Aft hold, 0' >"$cfg"
  printf '{\n  "content": [\n    {\n      "path": "%s",\n      "size": %s,\n      "date": %s\n    }\n  ]\n}\n' \
    "SimObjects/Airplanes/Example_Jet/flight_model.cfg" "$(stat -c %s "$cfg")" 133500000000000000 \
    >"$layout"
  cp "$cfg" "$sandbox/original.cfg"
  cp "$layout" "$sandbox/original.json"
}

apply() { # SEED NAME [WRAPPER...]
  local seed=$1 name=$2
  shift 2
  # exec: run in the background, the process killed is the program itself.
  exec "$@" "$cli" --config "$sandbox/Configs.ini" --aircraft "Example Jet (station plan)" \
    --profile Vacation --seed "$seed" --format cfg --apply "$cfg" \
    >"$sandbox/$name.out" 2>"$sandbox/$name.err"
}

# Whether layout.json lists the file's size and date as they are.
layout_matches() {
  local size ns
  size=$(stat -c %s "$cfg")
  ns=$(date +%s%N -r "$cfg")
  grep -q "\"size\": $size," "$layout" &&
    grep -q "\"date\": $((ns / 100 + 116444736000000000))\$" "$layout"
}

# The file whole: every line there, each weight a number.
whole_file() {
  local shape='s/^\(station_load\.[0-9]* = \)[0-9.]*,/\1W,/'
  cmp -s <(sed "$shape" "$cfg") <(sed "$shape" "$sandbox/original.cfg")
}

# Whether FILE (the aircraft's file by default) holds every station line run
# NAME printed.
holds_load_of() {
  local lines file=${2:-$cfg}
  lines=$(grep -c '^station_load' "$sandbox/$1.out" || true)
  [[ $lines -gt 0 && $(grep -cFx -f <(grep '^station_load' "$sandbox/$1.out" | tr -d '\r') \
    <(tr -d '\r' <"$file") || true) -eq $lines ]]
}

leftovers() { find "$aircraft" "$package" -maxdepth 1 \( -name '*.tmp' -o -name '*.balvestra-lock' \
  -o -name '*.balvestra-intent' \) | wc -l; }

broken=0
fault() { echo "FAULT: $*"; broken=$((broken + 1)); }

case $mode in
  pairs)
    count=${4:-400}
    both=0 one=0 none=0 refusedBusy=0 refusedChanged=0
    for ((i = 1; i <= count; i++)); do
      fresh_package
      (apply $((2 * i)) a) & first=$!
      (apply $((2 * i + 1)) b) & second=$!
      ra=0 rb=0
      wait $first || ra=$?
      wait $second || rb=$?
      written=()
      for run in a b; do
        rc=$ra
        [[ $run == b ]] && rc=$rb
        if [[ $rc -eq 0 ]]; then
          written+=("$run")
        elif grep -q 'is being written by another Balvestra; try again' "$sandbox/$run.err"; then
          refusedBusy=$((refusedBusy + 1))
        elif grep -q 'was changed on disk after Balvestra read it' "$sandbox/$run.err"; then
          refusedChanged=$((refusedChanged + 1))
        else
          fault "pair $i: run $run failed otherwise: $(cat "$sandbox/$run.err")"
        fi
      done
      case ${#written[@]} in
        2) both=$((both + 1))
           # The later run's backup holds the earlier run's load.
           later=b
           for backup in "$aircraft"/flight_model.cfg.balvestra-*.bak; do
             if holds_load_of b "$backup"; then later=a; fi
           done
           holds_load_of "$later" || fault "pair $i: both written, the later load ($later) lost" ;;
        1) one=$((one + 1))
           holds_load_of "${written[0]}" || fault "pair $i: the written load is not in the file" ;;
        0) none=$((none + 1)) ;;
      esac
      whole_file || fault "pair $i: the file is not whole"
      if [[ ${#written[@]} -gt 0 ]] && ! layout_matches; then fault "pair $i: layout.json does not match"; fi
      [[ $(leftovers) -eq 0 ]] || fault "pair $i: files left behind"
    done
    echo "pairs: $count; both written: $both; one written: $one; none: $none;" \
      "refused as busy: $refusedBusy; refused as changed meanwhile: $refusedChanged; faults: $broken"
    ;;

  kills | syscalls)
    if [[ $mode == kills ]]; then
      count=${4:-500}
      # How long a whole run takes: the kills fall anywhere within it.
      fresh_package
      start=$(date +%s%N)
      (apply 1 timing)
      span=$((($(date +%s%N) - start) / 1000))
      echo "a run takes ${span} µs"
    else
      command -v strace >/dev/null || { echo "strace is needed" >&2; exit 2; }
      fresh_package
      strace -f -qq -o "$sandbox/trace.txt" "$cli" --config "$sandbox/Configs.ini" \
        --aircraft "Example Jet (station plan)" --profile Vacation --seed 1 --format cfg \
        --apply "$cfg" >/dev/null 2>&1
      # Each call from the first that names the aircraft's file on, as NAME:OCCURRENCE.
      mapfile -t calls < <(awk -v file="$cfg" '
        { sub(/^[0-9]+ +/, ""); name = $0; sub(/\(.*/, "", name) }
        name !~ /^[a-z_0-9]+$/ { next }
        { seen[name]++ }
        !started && index($0, file) { started = 1 }
        started { print name ":" seen[name] }' "$sandbox/trace.txt")
      count=${#calls[@]}
      echo "system calls from the first that names the file on: $count"
    fi
    killed=0 changed=0 between=0 told=0 untold=0
    for ((i = 1; i <= count; i++)); do
      fresh_package
      if [[ $mode == kills ]]; then
        (apply $i killed) & run=$!
        sleep "$(printf '0.%06d' $(((RANDOM * 32768 + RANDOM) % (span * 12 / 10 + 1))))"
        kill -KILL $run 2>/dev/null || true
        wait $run 2>/dev/null && continue
      else
        call=${calls[i - 1]}
        (apply $i killed strace -f -qq -o /dev/null -e trace="${call%%:*}" \
          -e inject="${call%%:*}:signal=KILL:when=${call##*:}") && continue
      fi
      killed=$((killed + 1))
      whole_file || fault "kill $i: a half-written file"
      cmp -s "$cfg" "$sandbox/original.cfg" || changed=$((changed + 1))
      cut_between=0
      if ! cmp -s "$cfg" "$sandbox/original.cfg" && cmp -s "$layout" "$sandbox/original.json"; then
        cut_between=1
        between=$((between + 1))
      fi
      (apply $((i + 100000)) next) || fault "kill $i: the next run failed: $(cat "$sandbox/next.err")"
      if grep -q '^An earlier write into ' "$sandbox/next.err"; then
        told=$((told + 1))
      elif [[ $cut_between -eq 1 ]]; then
        untold=$((untold + 1))
        fault "kill $i: the write cut off between the two files was not told"
      fi
      layout_matches || fault "kill $i: layout.json does not match after the next run"
      [[ $(leftovers) -eq 0 ]] || fault "kill $i: files left behind after the next run"
    done
    echo "$mode: $count; killed: $killed; the file changed: $changed;" \
      "cut off between the two files: $between; told at the next run: $told; untold: $untold;" \
      "faults: $broken"
    ;;
  first-start)
    count=${4:-200}
    program=$sandbox/program
    mkdir -p "$program"
    cp "$cli" "$program/"
    portable=$program/$(basename "$cli")
    start=$(date +%s%N)
    "$portable" --list >/dev/null 2>&1 || true
    span=$((($(date +%s%N) - start) / 1000))
    left=0 after=0 killed=0
    for ((i = 1; i <= count; i++)); do
      rm -f "$program"/Configs.ini*
      cp "$data/Configs.ini" "$program/Configs.ini.new"
      (exec "$portable" --list >/dev/null 2>&1) & run=$!
      sleep "$(printf '0.%06d' $(((RANDOM * 32768 + RANDOM) % (span + 1))))"
      kill -KILL $run 2>/dev/null || true
      wait $run 2>/dev/null || killed=$((killed + 1))
      compgen -G "$program/Configs.ini.tmp-*" >/dev/null && left=$((left + 1))
      "$portable" --list >/dev/null 2>&1 || fault "start $i: the next start failed"
      if compgen -G "$program/Configs.ini.tmp-*" >/dev/null; then
        after=$((after + 1))
        fault "start $i: a copy is left after the next start"
      fi
      cmp -s "$program/Configs.ini" "$data/Configs.ini" || fault "start $i: Configs.ini is not the shipped list"
    done
    echo "first starts: $count; killed: $killed; a copy left by the kill: $left;" \
      "left after the next start: $after; faults: $broken"
    ;;
  *) sed -n '2,23p' "$0" >&2; exit 2 ;;
esac
[[ $broken -eq 0 ]]
