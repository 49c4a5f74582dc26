#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks that the result is a working program:
# the layout, the launchers, the menu entry and icon, the window program staying up on its own
# Configs.ini, and balvestra-cli listing the shipped aircraft.
#
# Usage: install-test.sh BUILD_DIR SOURCE_DIR [CONFIG]
# CMAKE_COMMAND in the environment names the cmake to install with (default: cmake on the PATH).
set -uo pipefail

build_dir=${1:?build directory}
source_dir=${2:?source directory}
config=${3:-}

work=$(mktemp -d)
work=$(realpath "$work")
prefix="$work/prefix"
program_dir="$prefix/lib/balvestra"
gui_pid=""
tracer_pid=""
failures=0

cleanup() {
  [[ -n "$gui_pid" ]] && kill "$gui_pid" 2>/dev/null
  [[ -n "$tracer_pid" ]] && wait "$tracer_pid" 2>/dev/null
  [[ -n "$gui_pid" ]] && wait "$gui_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- install -----------------------------------------------------------------------------------
install_args=(--install "$build_dir" --prefix "$prefix")
[[ -n "$config" ]] && install_args+=(--config "$config")
if ! "${CMAKE_COMMAND:-cmake}" "${install_args[@]}" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAIL: cmake --install did not succeed" >&2
  exit 1
fi

# --- layout ------------------------------------------------------------------------------------
for program in balvestra balvestra-cli; do
  [[ -f "$program_dir/$program" && -x "$program_dir/$program" ]] ||
    fail "$program_dir/$program is not an executable file"

  launcher="$prefix/bin/$program"
  if [[ ! -L "$launcher" ]]; then
    fail "$launcher is not a symlink"
  else
    link_text=$(readlink "$launcher")
    [[ "$link_text" != /* ]] || fail "$launcher points to the absolute path $link_text"
    [[ "$(realpath -e "$launcher" 2>/dev/null)" == "$program_dir/$program" ]] ||
      fail "$launcher does not resolve to $program_dir/$program (it points to $link_text)"
  fi
done

for data_file in "Configs.ini" "How To Use.txt"; do
  cmp -s "$source_dir/data/$data_file" "$program_dir/$data_file" ||
    fail "$program_dir/$data_file is missing or differs from data/$data_file"
done
cmp -s "$source_dir/LICENSE" "$program_dir/LICENSE" ||
  fail "$program_dir/LICENSE is missing or differs from LICENSE"
# Here Configs.ini is the user's own file: no link to /etc as in the .deb, and no
# Configs.ini.new as in the portable archive.
[[ -L "$program_dir/Configs.ini" ]] && fail "$program_dir/Configs.ini is a link, not a file"
[[ -e "$program_dir/Configs.ini.new" ]] && fail "a plain install put Configs.ini.new there"
[[ -e "$prefix/etc" ]] && fail "a plain install made $prefix/etc"
grep -qF "/etc/balvestra" "$work/install.log" &&
  fail "a plain install wrote below /etc/balvestra: $(grep -F /etc/balvestra "$work/install.log")"

# The portable component places the program folder at the top of the TGZ archive only.
for stray in balvestra balvestra-cli Configs.ini Configs.ini.new "How To Use.txt"; do
  [[ ! -e "$prefix/$stray" ]] || fail "a plain install put $stray at the top of the prefix"
done

desktop_file="$prefix/share/applications/balvestra.desktop"
if [[ ! -f "$desktop_file" ]]; then
  fail "$desktop_file is missing"
else
  for line in "Type=Application" "Exec=balvestra" "Icon=balvestra" \
    "Categories=Utility;Game;Simulation;"; do
    grep -qxF "$line" "$desktop_file" || fail "$desktop_file lacks the line $line"
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop_file" >"$work/desktop.log" 2>&1 ||
      fail "desktop-file-validate rejects the menu entry: $(cat "$work/desktop.log")"
  fi
fi

icon_file="$prefix/share/icons/hicolor/scalable/apps/balvestra.svg"
if [[ ! -f "$icon_file" ]]; then
  fail "$icon_file is missing"
elif command -v xmllint >/dev/null; then
  xmllint --noout "$icon_file" 2>"$work/icon.log" || fail "the icon is not well-formed XML"
  [[ "$(xmllint --xpath 'local-name(/*)' "$icon_file" 2>/dev/null)" == "svg" ]] ||
    fail "the icon's root element is not <svg>"
else
  grep -q "<svg" "$icon_file" || fail "the icon holds no <svg> element"
fi

# --- balvestra-cli through its launcher, started away from the program folder ----------------
# Expected rows, straight from the shipped file: name, First, Business, Coach, their sum.
expected_list=$(awk -F= '
  function trim(text) { gsub(/^[ \t]+|[ \t\r]+$/, "", text); return text }
  /^[ \t]*;/ { next }
  /^[ \t]*\[/ { section = trim($0); gsub(/[][]/, "", section); section = tolower(section); next }
  index($0, "=") {
    key = tolower(trim($1)); value = trim(substr($0, index($0, "=") + 1))
    if (!((section, key) in seen)) { seen[section, key] = 1; data[section, key] = value }
  }
  END {
    count = data["misc", "numofaircraft"] + 0
    for (i = 1; i <= count; i++) {
      first = data[i, "first"] + 0; business = data[i, "business"] + 0; coach = data[i, "coach"] + 0
      printf "%s\t%d\t%d\t%d\t%d\n", data[i, "name"], first, business, coach, first + business + coach
    }
  }' "$source_dir/data/Configs.ini")
[[ -n "$expected_list" ]] || fail "found no aircraft in data/Configs.ini to compare with"

cli_status=0
(cd / && "$prefix/bin/balvestra-cli" --list >"$work/list.out" 2>"$work/list.err") || cli_status=$?
if [[ $cli_status -ne 0 ]]; then
  fail "balvestra-cli --list exited with status $cli_status: $(cat "$work/list.err")"
elif [[ "$(cat "$work/list.out")" != "$expected_list" ]]; then
  fail "balvestra-cli --list printed other aircraft:"
  diff <(echo "$expected_list") "$work/list.out" >&2
fi
[[ ! -s "$work/list.err" ]] || fail "balvestra-cli --list wrote to stderr: $(cat "$work/list.err")"

# --- the window program through its launcher -------------------------------------------------
# A private runtime folder keeps Qt quiet about a missing XDG_RUNTIME_DIR.
mkdir -m 700 "$work/runtime"
gui_env=(env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" HOME="$work")

# Where strace works, the start-up is traced to see which Configs.ini the program reads.
trace_file=""
if command -v strace >/dev/null && strace -f -qq -o /dev/null true 2>/dev/null; then
  trace_file="$work/gui.trace"
fi

cd /
if [[ -n "$trace_file" ]]; then
  "${gui_env[@]}" strace -f -qq -e trace=%file -o "$trace_file" "$prefix/bin/balvestra" \
    >"$work/gui.out" 2>"$work/gui.err" &
  tracer_pid=$!
  for _ in $(seq 50); do
    gui_pid=$(pgrep -P "$tracer_pid" | head -n 1)
    [[ -n "$gui_pid" ]] && break
    sleep 0.1
  done
else
  "${gui_env[@]}" "$prefix/bin/balvestra" >"$work/gui.out" 2>"$work/gui.err" &
  gui_pid=$!
fi
sleep 2

if [[ -z "$gui_pid" ]] || ! kill -0 "$gui_pid" 2>/dev/null; then
  fail "the window program did not keep running: $(cat "$work/gui.err")"
  gui_pid=""
else
  # env execs the launcher, so the running process must be the real program behind the link.
  [[ "$(realpath "/proc/$gui_pid/exe")" == "$program_dir/balvestra" ]] ||
    fail "the running process is $(realpath "/proc/$gui_pid/exe"), not $program_dir/balvestra"
  [[ ! -s "$work/gui.err" ]] || fail "the window program wrote to stderr: $(cat "$work/gui.err")"
  kill "$gui_pid"
  wait "${tracer_pid:-$gui_pid}" 2>/dev/null
  gui_pid=""
  tracer_pid=""
  if [[ -n "$trace_file" ]]; then
    grep -qF "\"$program_dir/Configs.ini\"" "$trace_file" ||
      fail "the window program never looked at $program_dir/Configs.ini"
  fi
fi

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install layout, launchers, menu entry and both programs are fine"
