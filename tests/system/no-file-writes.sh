#!/usr/bin/env bash
# Runs the program in a fresh program folder under strace and checks the log
# with file-access.awk: the program writes no file, and opens no file of its
# folder, the current folder or HOME but Configs.ini.
#
#   no-file-writes.sh window SCENARIO DATA   the window scenario program: it
#                                            may read the user's settings file
#                                            but writes nothing
#   no-file-writes.sh settings SCENARIO DATA the scenario switching to kg: it
#                                            writes the user's settings file
#                                            (and its folder and lock), and
#                                            nothing else
#   no-file-writes.sh cli CLI DATA           balvestra-cli: the list and a load
#   no-file-writes.sh apply CLI DATA         balvestra-cli --apply into a
#                                            package's flight_model.cfg: it
#                                            writes that file, layout.json and
#                                            a backup of each (with a lock file
#                                            and a note of the write meanwhile),
#                                            and nothing else
#   no-file-writes.sh pdf CLI DATA           balvestra-cli --pdf into a folder
#                                            of its own: it writes the PDF
#                                            file (by a temporary file beside
#                                            it) and nothing else
#   no-file-writes.sh self-test DATA         the check itself: deliberate
#                                            writes, a removal and a read of
#                                            another file must be caught, and
#                                            a run that only reads Configs.ini
#                                            must pass
#
# DATA is the folder holding the shipped Configs.ini and How To Use.txt; both
# are copied into the program folder, with the executable, as installed.
# Exits 77 (a skip for CTest) when strace is missing or may not trace here.
set -euo pipefail

readonly kSkip=77
here=$(cd "$(dirname "$0")" && pwd)

usage() {
  echo "usage: $0 window|settings SCENARIO DATA | cli CLI DATA | apply CLI DATA | pdf CLI DATA | self-test DATA" >&2
  exit 2
}

[[ $# -ge 2 ]] || usage
mode=$1
case $mode in
  window | settings | cli | apply | pdf) [[ $# -eq 3 ]] || usage; executable=$2; data=$3 ;;
  self-test) [[ $# -eq 2 ]] || usage; data=$2 ;;
  *) usage ;;
esac

if ! command -v strace >/dev/null; then
  echo "SKIP: strace is not installed, so the program's file accesses cannot be watched"
  exit $kSkip
fi
if ! probe=$(strace -f -qq -o /dev/null true 2>&1); then
  echo "SKIP: strace may not trace processes here (ptrace not permitted): $probe"
  exit $kSkip
fi

sandbox=$(mktemp -d "${TMPDIR:-/tmp}/balvestra-files-XXXXXX")
trap 'rm -rf "$sandbox"' EXIT
program=$sandbox/program
home=$sandbox/home
runtime=$sandbox/runtime
mkdir -p "$program" "$home" "$sandbox/logs"
mkdir -m 700 "$runtime"
cp "$data/Configs.ini" "$data/How To Use.txt" "$program/"

# Every call that opens, makes, removes, renames or touches a path.
readonly kCalls=open,openat,openat2,creat,truncate,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,rmdir,link,linkat,symlink,symlinkat,mknod,mknodat,utime,utimes,utimensat,futimesat,chdir,fchdir

# Runs COMMAND... in the program folder under strace, with HOME and the XDG
# folders in the sandbox, its output going to OUTPUT; the log goes to
# $sandbox/logs/NAME.*, one file per thread so that no call is split across
# lines.
traced() {
  local name=$1 output=$2
  shift 2
  # LeakSanitizer cannot work under a tracer; the sanitizer run checks leaks
  # in every other test.
  (cd "$program" && env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$runtime" \
    XDG_CACHE_HOME="$home/.cache" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    strace -ff -y -qq -e trace="$kCalls" -o "$sandbox/logs/$name" "$@") >"$output"
}

# The program's one settings file (the kg/lbs switch), in the user's settings.
settings_folder=$home/.config/Balvestra
settings_file=$settings_folder/Balvestra.ini

# Checks the logs of NAME; prints what it found and returns 1 on any problem.
# $allowed, when set, is an extended regular expression of further paths the
# run may write; $readable one of further paths it may open to read.
allowed=
readable=
checked() {
  cat "$sandbox/logs/$1".* | awk -f "$here/file-access.awk" \
    -v program="$program" -v cwd="$program" -v home="$home" \
    -v runtime="$runtime" -v cache="$home/.cache" -v allowed="$allowed" -v readable="$readable"
}

# Every file under FOLDER with its checksum, one per line, sorted.
snapshot() {
  (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}

run_and_check() {
  local name=$1 output=$2
  shift 2
  traced "$name" "$output" "$@"
  if ! checked "$name"; then
    echo "FAIL: $name touched the files above"
    return 1
  fi
  echo "ok: $name wrote no file and opened only Configs.ini"
}

case $mode in
  window)
    cp "$executable" "$program/"
    # The settings file may be read, even where it is; it is never written
    # while the user changes no setting.
    readable="^${settings_file//./[.]}\$"
    run_and_check window /dev/stdout "./$(basename "$executable")"
    [[ ! -e $home/.config ]] || { echo "FAIL: the session made $home/.config"; exit 1; }
    mkdir -p "$settings_folder"
    printf '[General]\nweightUnit=lbs\n' >"$settings_file"
    before=$(sha256sum "$settings_file")
    run_and_check window-with-settings /dev/stdout "./$(basename "$executable")"
    [[ $(sha256sum "$settings_file") == "$before" ]] ||
      { echo "FAIL: the session rewrote the settings file without a change"; exit 1; }
    ;;
  settings)
    cp "$executable" "$program/"
    # The settings file, the folders above it up to HOME's .config, and the
    # lock and temporary files Qt writes it with. (No backslashes and no
    # intervals: awk reads -v values for escapes, and mawk knows no {n}.)
    readable="^${settings_file//./[.]}\$"
    allowed="^${home//./[.]}/[.]config(/Balvestra(/Balvestra[.]ini([.][A-Za-z0-9.]+)?)?)?\$"
    traced settings /dev/stdout "./$(basename "$executable")" --change-units
    if ! checked settings; then
      echo "FAIL: switching to kg touched the files above"
      exit 1
    fi
    grep -q '^weightUnit=kg' "$settings_file" ||
      { echo "FAIL: the switch to kg is not in $settings_file"; exit 1; }
    extra=$(find "$home" -type f ! -path "$settings_file" ! -path "$home/.cache/*")
    [[ -z $extra ]] || { echo "FAIL: files left beside the settings: $extra"; exit 1; }
    echo "ok: switching to kg wrote the settings file and nothing else"
    ;;
  cli)
    cp "$executable" "$program/"
    cli=./$(basename "$executable")
    run_and_check list "$sandbox/list.txt" "$cli" --list
    aircraft=$(head -n 1 "$sandbox/list.txt" | cut -f 1)
    [[ -n $aircraft ]] || { echo "FAIL: balvestra-cli --list listed no aircraft"; exit 1; }
    run_and_check load "$sandbox/load.txt" "$cli" --aircraft "$aircraft" --profile Vacation
    grep -q '^station_load[.][0-9]' "$sandbox/load.txt" ||
      { echo "FAIL: balvestra-cli built no load for $aircraft"; exit 1; }
    ;;
  apply)
    cp "$executable" "$program/"
    cli=./$(basename "$executable")
    # A Microsoft Flight Simulator package holding the example aircraft of the
    # shipped Configs.ini, its stations as the plan has them.
    package=$sandbox/Community/example-jet
    aircraft=$package/SimObjects/Airplanes/Example_Jet
    mkdir -p "$aircraft"
    printf '%s\r\n' '[VERSION]' 'major = 1' '' '[WEIGHT_AND_BALANCE]' 'empty_weight = 93000' \
      'station_load.0 = 170, 38.0, -1.5, 4.0, TT:MENU.PAYLOAD.PILOT, 1' \
      'station_load.1 = 170, 38.0, 1.5, 4.0, TT:MENU.PAYLOAD.COPILOT, 2' \
      'station_load.2 = 0, 24.0, 0.0, 3.0, TT:MENU.PAYLOAD.BUSINESS, 0' \
      'station_load.3 = 0, 5.0, 0.0, 3.0, Forward economy, 0' \
      'station_load.4 = 0, -20.0, 0.0, 3.0, Aft economy, 0' \
      'station_load.5 = 0, 15.0, 0.0, -3.0, Forward hold, 0' \
      'station_load.6 = 0, -22.0, 0.0, -3.0, Aft hold, 0' >"$aircraft/flight_model.cfg"
    printf '[FLTSIM.0]\r\ntitle=Example Jet\r\n' >"$aircraft/aircraft.cfg"
    size=$(stat -c %s "$aircraft/flight_model.cfg")
    printf '{\n  "content": [\n    {\n      "path": "%s",\n      "size": %s,\n      "date": %s\n    }\n  ]\n}\n' \
      "SimObjects/Airplanes/Example_Jet/flight_model.cfg" "$size" 133500000000000000 \
      >"$package/layout.json"
    snapshot "$sandbox/Community" >"$sandbox/before.txt"

    # The two files, their backups, the temporary files renamed over them,
    # the lock files held meanwhile and the note of the write in progress.
    # (No backslashes and no intervals: awk reads -v values for escapes, and
    # mawk knows no {n}.)
    written() { printf '%s([.]balvestra-[0-9-]+[.]bak|[.]balvestra-unfinished-[^/]*[.]tmp|[.]balvestra-lock|[.]balvestra-intent)?' "${1//./[.]}"; }
    allowed="^($(written "$aircraft/flight_model.cfg")|$(written "$package/layout.json"))\$"
    traced apply "$sandbox/apply.txt" "$cli" --aircraft "Example Jet (station plan)" \
      --profile Vacation --format cfg --apply "$aircraft/flight_model.cfg" 2>"$sandbox/apply.err" || {
      echo "FAIL: balvestra-cli --apply wrote nothing:"
      cat "$sandbox/apply.err"
      exit 1
    }
    if ! checked apply; then
      echo "FAIL: balvestra-cli --apply touched the files above"
      exit 1
    fi
    snapshot "$sandbox/Community" >"$sandbox/after.txt"
    # What changed: the file and layout.json, each with a new backup; no
    # temporary file is left, nothing else is new, changed or gone. (A line of
    # sha256sum is 64 digits, two blanks and the path.)
    paths() { cut -c67- "$1" | sort; }
    new_paths=$(comm -13 <(paths "$sandbox/before.txt") <(paths "$sandbox/after.txt"))
    gone_paths=$(comm -23 <(paths "$sandbox/before.txt") <(paths "$sandbox/after.txt"))
    changed_paths=$(comm -13 <(sort "$sandbox/before.txt") <(sort "$sandbox/after.txt") | cut -c67- |
      grep -v '[.]bak$' | sort || true)
    file=./example-jet/SimObjects/Airplanes/Example_Jet/flight_model.cfg
    layout=./example-jet/layout.json
    stamp='[.]balvestra-[0-9]{8}-[0-9]{6}[.]bak'
    if [[ -n $gone_paths || $(wc -l <<<"$new_paths") -ne 2 ]] ||
      ! grep -Eq "^${file//./[.]}$stamp\$" <<<"$new_paths" ||
      ! grep -Eq "^${layout//./[.]}$stamp\$" <<<"$new_paths" ||
      [[ $changed_paths != "$(printf '%s\n' "$file" "$layout" | sort)" ]]; then
      echo "FAIL: --apply should change flight_model.cfg and layout.json and add one backup of each:"
      diff "$sandbox/before.txt" "$sandbox/after.txt" || true
      exit 1
    fi
    grep -q '^station_load.2 = [1-9][0-9]*, 24.0' "$aircraft/flight_model.cfg" ||
      { echo "FAIL: the load is not in flight_model.cfg"; exit 1; }
    echo "ok: apply wrote flight_model.cfg, layout.json and a backup of each, and nothing else"
    ;;
  pdf)
    cp "$executable" "$program/"
    cli=./$(basename "$executable")
    sheets=$sandbox/sheets
    mkdir "$sheets"
    allowed="^${sheets//./[.]}/sheet[.]pdf([.]balvestra-unfinished-[^/]*[.]tmp)?\$"
    traced pdf "$sandbox/pdf.txt" "$cli" --aircraft "Example Jet (station plan)" \
      --profile Vacation --fuel 20000 --trip-fuel 12000 --pdf "$sheets/sheet.pdf" 2>"$sandbox/pdf.err" || {
      echo "FAIL: balvestra-cli --pdf wrote nothing:"
      cat "$sandbox/pdf.err"
      exit 1
    }
    if ! checked pdf; then
      echo "FAIL: balvestra-cli --pdf touched the files above"
      exit 1
    fi
    [[ $(ls -A "$sheets") == sheet.pdf ]] ||
      { echo "FAIL: --pdf should leave sheet.pdf alone in its folder:"; ls -A "$sheets"; exit 1; }
    head -c 9 "$sheets/sheet.pdf" | grep -q '^%PDF-1.4' ||
      { echo "FAIL: sheet.pdf is not a PDF file"; exit 1; }
    echo "ok: pdf wrote sheet.pdf, by a temporary file beside it, and nothing else"
    ;;
  self-test)
    # Each must be caught, and for the right reason: KIND (writes, opens) on
    # PATH, by whichever call the tool used.
    expect_caught() {
      local name=$1 kind=$2 path=$3
      shift 3
      traced "$name" /dev/null "$@"
      local report line reported
      if report=$(checked "$name"); then
        echo "FAIL: the check let $name pass"
        return 1
      fi
      # Report lines read "KIND: CALL PATH".
      while IFS= read -r line; do
        reported=${line#"$kind: "}
        if [[ $reported != "$line" && ${reported#* } == "$path" ]]; then
          echo "ok: the check caught $name ($line)"
          return 0
        fi
      done <<<"$report"
      echo "FAIL: for $name the check did not report \"$kind\" on $path, but:"
      echo "$report"
      return 1
    }
    expect_caught write writes "$program/leaked.txt" \
      sh -c 'cat Configs.ini >/dev/null && echo leaked >leaked.txt'
    expect_caught read opens "$program/How To Use.txt" \
      sh -c 'cat Configs.ini "How To Use.txt" >/dev/null'
    expect_caught link writes "$program/linked.ini" \
      sh -c 'cat Configs.ini >/dev/null && ln Configs.ini linked.ini'
    expect_caught removal writes "$program/How To Use.txt" \
      sh -c 'cat Configs.ini >/dev/null && rm "How To Use.txt"'
    # shellcheck disable=SC2016  # the traced shell expands it, in its own environment
    expect_caught settings writes "$home/.config" \
      sh -c 'cat Configs.ini >/dev/null && mkdir "$XDG_CONFIG_HOME"'
    traced clean /dev/null sh -c 'cat Configs.ini >/dev/null'
    checked clean || { echo "FAIL: the check refused a run that only read Configs.ini"; exit 1; }
    echo "ok: the check passed a run that only read Configs.ini"
    ;;
esac
