#!/usr/bin/env bash
# Does what a user does across upgrades, with both packages, and checks that an aircraft the user
# added to Configs.ini is still listed afterwards.
#
# .deb: version N goes into a scratch root with dpkg --root (the machine's own packages are not
# touched; the root holds no other package, so dependencies are not checked there:
# --force-depends). The user adds an aircraft to /etc/balvestra/Configs.ini; N+1 (the same
# shipped list) must keep it without a question; N+2 (a shipped list with one more aircraft)
# must stop to ask, as dpkg does for every edited configuration file, and keep the user's file
# when asked to (--force-confold), with the new list beside it as Configs.ini.dpkg-dist.
#
# .tar.gz: version N is unpacked into a fresh folder, where the first start makes Configs.ini
# from Configs.ini.new; the user adds an aircraft; N+1 (with one more shipped aircraft) is
# unpacked over the folder: Configs.ini stays the user's and Configs.ini.new is the new one. A
# read-only fresh folder gets no Configs.ini and no stray file, and the programs say the file is
# missing.
#
# Each listing is printed before and after each upgrade.
#
# Usage: upgrade-test.sh BUILD_DIR
# CPACK_COMMAND in the environment names the cpack to use (default: cpack on the PATH).
set -uo pipefail

readonly kSkip=77
build_dir=$(realpath "${1:?build directory}")

for tool in dpkg dpkg-deb dpkg-query tar; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $kSkip; }
done

work=$(mktemp -d)
work=$(realpath "$work")
gui_pid=""
failures=0

cleanup() {
  [[ -n "$gui_pid" ]] && kill "$gui_pid" 2>/dev/null && wait "$gui_pid" 2>/dev/null
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

die() {
  echo "FAIL: $*" >&2
  exit 1
}

# --- the packages -----------------------------------------------------------------------------
# The version numbers only have to grow; cpack -R gives the same build another one.
readonly kVersionN=1.0.0 kVersionN1=1.0.1 kVersionN2=1.0.2
readonly kUserAircraft="Balvestra Test 737-700" kShippedAircraft="Balvestra Test A220-300"

for version in "$kVersionN" "$kVersionN1"; do
  (cd "$work" && "${CPACK_COMMAND:-cpack}" --config "$build_dir/CPackConfig.cmake" -G "DEB;TGZ" \
    -R "$version" -B "$work/packages-$version") >"$work/cpack-$version.log" 2>&1 ||
    die "cpack -R $version did not succeed: $(cat "$work/cpack-$version.log")"
done
deb_n=$(echo "$work/packages-$kVersionN/balvestra_${kVersionN}"_*.deb)
deb_n1=$(echo "$work/packages-$kVersionN1/balvestra_${kVersionN1}"_*.deb)
tgz_n=$(echo "$work/packages-$kVersionN/balvestra-${kVersionN}"-*.tar.gz)
tgz_n1=$(echo "$work/packages-$kVersionN1/balvestra-${kVersionN1}"-*.tar.gz)
for package in "$deb_n" "$deb_n1" "$tgz_n" "$tgz_n1"; do
  [[ -f "$package" ]] || die "cpack made no $package"
done

# Appends aircraft NAME (0 First, 12 Business, 114 Coach) as the next section of FILE and raises
# NumOfAircraft, rewriting the file in place as an editor saving it would.
add_aircraft() {
  local file=$1 name=$2
  awk -v name="$name" '
    tolower($0) ~ /^[ \t]*numofaircraft[ \t]*=/ { count = substr($0, index($0, "=") + 1) + 1
                                                  print "NumOfAircraft=" count; next }
    { print }
    END { printf "\n[%d]\nName=%s\nFirst=0\nBusiness=12\nCoach=114\n", count, name }
  ' "$file" >"$work/edited.ini" || die "cannot edit $file"
  cat "$work/edited.ini" >"$file"
}

# A later release N+2 of the .deb, whose shipped list has one more aircraft.
mkdir "$work/unpacked-deb"
dpkg-deb -R "$deb_n1" "$work/unpacked-deb/tree" || die "dpkg-deb cannot unpack $deb_n1"
add_aircraft "$work/unpacked-deb/tree/etc/balvestra/Configs.ini" "$kShippedAircraft"
sed -i "s/^Version: .*/Version: $kVersionN2/" "$work/unpacked-deb/tree/DEBIAN/control"
(cd "$work/unpacked-deb/tree" && find etc usr -type f -print0 | sort -z | xargs -0 md5sum \
  >DEBIAN/md5sums)
deb_n2="$work/balvestra_${kVersionN2}.deb"
dpkg-deb --root-owner-group -b "$work/unpacked-deb/tree" "$deb_n2" >/dev/null ||
  die "dpkg-deb cannot build $deb_n2"

# The same for the archive: N+1 ships one more aircraft in Configs.ini.new.
mkdir "$work/unpacked-tgz"
tar -xzf "$tgz_n1" -C "$work/unpacked-tgz" || die "cannot unpack $tgz_n1"
tgz_top=$(tar -tzf "$tgz_n1" | head -n 1 | cut -d/ -f1)
add_aircraft "$work/unpacked-tgz/$tgz_top/Configs.ini.new" "$kShippedAircraft"
tar -czf "$tgz_n1" -C "$work/unpacked-tgz" "$tgz_top" || die "cannot pack $tgz_n1"
cp "$work/unpacked-tgz/$tgz_top/Configs.ini.new" "$work/shipped-n1.ini"

# --- starting the programs --------------------------------------------------------------------
mkdir -m 700 "$work/runtime"
gui_env=(env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" HOME="$work")

# Runs balvestra-cli --list from PROGRAM (a launcher or the program itself), away from its
# folder; prints the listing under the heading LABEL and keeps it in $work/list.out.
run_listing() {
  local program=$1 label=$2
  echo "--- balvestra-cli --list: $label"
  list_status=0
  (cd / && "$program" --list >"$work/list.out" 2>"$work/list.err") || list_status=$?
  cat "$work/list.out" "$work/list.err"
}
listing_worked() {
  [[ $list_status -eq 0 ]] || fail "balvestra-cli --list ($1) exited with $list_status"
  [[ ! -s "$work/list.err" ]] || fail "balvestra-cli --list ($1) wrote to stderr"
}
list_aircraft() {
  run_listing "$@"
  listing_worked "$2"
}

listed() { grep -q "^$1"$'\t' "$work/list.out"; }

# Starts the window program offscreen for a second: it must keep running (and, checked by
# window_was_quiet, write nothing).
launch_window() {
  local program=$1 label=$2
  (cd / && exec "${gui_env[@]}" "$program" >"$work/gui.out" 2>"$work/gui.err") &
  gui_pid=$!
  sleep 1
  if ! kill -0 "$gui_pid" 2>/dev/null; then
    fail "the window program ($label) did not keep running: $(cat "$work/gui.err")"
  else
    kill "$gui_pid"
  fi
  wait "$gui_pid" 2>/dev/null
  gui_pid=""
}
window_was_quiet() {
  [[ ! -s "$work/gui.err" ]] || fail "the window program ($1) wrote: $(cat "$work/gui.err")"
}
start_window() {
  launch_window "$@"
  window_was_quiet "$2"
}

# After the first start of a fresh portable FOLDER: Configs.ini must be a copy of
# Configs.ini.new.
check_first_start() {
  local folder=$1 label=$2
  cmp -s "$folder/Configs.ini" "$folder/Configs.ini.new" ||
    fail "the first start ($label) did not copy Configs.ini.new to Configs.ini"
}

# Names in FOLDER that are neither the program's files nor the two lists.
stray_files() {
  find "$1" -mindepth 1 -maxdepth 1 ! -name balvestra ! -name balvestra-cli \
    ! -name "How To Use.txt" ! -name LICENSE ! -name Configs.ini ! -name Configs.ini.new -printf '%f '
}

# --- .deb: N, the user's aircraft, N+1, N+2 --------------------------------------------------
echo "=== .deb in a scratch root"
host_status_before=$(dpkg-query -W -f='${Status}' balvestra 2>/dev/null)
host_etc_before=$([[ -e /etc/balvestra ]] && echo present || echo absent)

root="$work/root"
admin="$root/var/lib/dpkg"
mkdir -p "$admin/updates" "$admin/info" "$admin/triggers"
: >"$admin/status"
: >"$admin/available"
# The machine's own dpkg settings (/etc/dpkg/dpkg.cfg.d, e.g. a force-confold left by an image
# build) would answer the configuration-file question before a user sees it: the options here
# come after them and set back what a plain dpkg does; a step's own --force-confold still wins.
dpkg_root() {
  dpkg --root="$root" --log="$work/dpkg.log" --force-depends \
    --no-force-confold --no-force-confnew --no-force-confdef --no-force-confmiss \
    "$@" </dev/null >>"$work/dpkg.out" 2>&1
}
installed_version() { dpkg-query --admindir="$admin" -W -f='${Version} ${Status}' balvestra; }

etc_config="$root/etc/balvestra/Configs.ini"
program_config="$root/usr/lib/balvestra/Configs.ini"

dpkg_root -i "$deb_n" || die "dpkg cannot install $deb_n: $(cat "$work/dpkg.out")"
[[ "$(installed_version)" == "$kVersionN install ok installed" ]] ||
  fail "after installing $kVersionN dpkg reports: $(installed_version)"
dpkg-query --admindir="$admin" -W -f='${Conffiles}' balvestra | grep -q "^ /etc/balvestra/Configs.ini " ||
  fail "dpkg does not hold /etc/balvestra/Configs.ini as a configuration file"
[[ -f "$etc_config" && ! -L "$etc_config" ]] || fail "$etc_config is not a file"
if [[ ! -L "$program_config" ]]; then
  fail "$program_config is not a link"
elif [[ "$(realpath -e "$program_config" 2>/dev/null)" != "$etc_config" ]]; then
  fail "$program_config leads to $(readlink "$program_config"), not to $etc_config"
fi

list_aircraft "$root/usr/bin/balvestra-cli" ".deb $kVersionN as installed"
listed "Embraer E190" || fail "the shipped aircraft are not listed"
add_aircraft "$etc_config" "$kUserAircraft"
cp "$etc_config" "$work/user-deb.ini"
list_aircraft "$root/usr/bin/balvestra-cli" ".deb $kVersionN after the user added an aircraft"
listed "$kUserAircraft" || fail "the aircraft added in /etc/balvestra/Configs.ini is not listed"

# N+1 ships the same list: dpkg keeps the edited file and has nothing to ask.
dpkg_root -i "$deb_n1" || fail "the upgrade to $kVersionN1 did not go through: $(cat "$work/dpkg.out")"
[[ "$(installed_version)" == "$kVersionN1 install ok installed" ]] ||
  fail "after the upgrade to $kVersionN1 dpkg reports: $(installed_version)"
cmp -s "$etc_config" "$work/user-deb.ini" || fail "the upgrade to $kVersionN1 changed Configs.ini"
[[ -L "$program_config" ]] || fail "after the upgrade $program_config is no link"
list_aircraft "$root/usr/bin/balvestra-cli" ".deb after the upgrade to $kVersionN1"
listed "$kUserAircraft" || fail "after the upgrade to $kVersionN1 the user's aircraft is gone"

# N+2 ships a changed list: dpkg asks (here stdin is empty, so it stops at the question) and
# keeps the user's file when told to keep it.
: >"$work/dpkg.out"
if dpkg_root -i "$deb_n2"; then
  fail "dpkg did not ask about the edited Configs.ini when $kVersionN2 shipped a changed one"
else
  grep -q "conffile prompt" "$work/dpkg.out" ||
    fail "the upgrade to $kVersionN2 failed otherwise: $(cat "$work/dpkg.out")"
fi
cmp -s "$etc_config" "$work/user-deb.ini" || fail "dpkg changed Configs.ini before the answer"
dpkg_root --configure --force-confold balvestra ||
  fail "dpkg --configure --force-confold did not finish the upgrade: $(cat "$work/dpkg.out")"
[[ "$(installed_version)" == "$kVersionN2 install ok installed" ]] ||
  fail "after the upgrade to $kVersionN2 dpkg reports: $(installed_version)"
cmp -s "$etc_config" "$work/user-deb.ini" || fail "keeping the user's Configs.ini changed it"
cmp -s "$etc_config.dpkg-dist" "$work/unpacked-deb/tree/etc/balvestra/Configs.ini" ||
  fail "the new shipped list is not beside it as Configs.ini.dpkg-dist"
list_aircraft "$root/usr/bin/balvestra-cli" ".deb after the upgrade to $kVersionN2 (kept own list)"
listed "$kUserAircraft" || fail "after the upgrade to $kVersionN2 the user's aircraft is gone"
start_window "$root/usr/bin/balvestra" ".deb $kVersionN2"

[[ "$(dpkg-query -W -f='${Status}' balvestra 2>/dev/null)" == "$host_status_before" ]] ||
  fail "the machine's own package database changed"
[[ "$([[ -e /etc/balvestra ]] && echo present || echo absent)" == "$host_etc_before" ]] ||
  fail "the machine's own /etc/balvestra changed"

# --- .tar.gz: N, the first start, the user's aircraft, N+1 over it ---------------------------
echo "=== portable .tar.gz"
archive_files=$(tar -tzf "$tgz_n")
grep -q "/Configs.ini.new$" <<<"$archive_files" || fail "the archive holds no Configs.ini.new"
! grep -q "/Configs.ini$" <<<"$archive_files" || fail "the archive holds a Configs.ini"

mkdir "$work/portable" "$work/portable-window"
tar -xzf "$tgz_n" -C "$work/portable" || die "cannot unpack $tgz_n"
tar -xzf "$tgz_n" -C "$work/portable-window" || die "cannot unpack $tgz_n"
folder="$work/portable/$(tar -tzf "$tgz_n" | head -n 1 | cut -d/ -f1)"
window_folder="$work/portable-window/$(basename "$folder")"

launch_window "$window_folder/balvestra" "first start of a fresh folder"
check_first_start "$window_folder" "the window program's first start"
window_was_quiet "first start of a fresh folder"
[[ -z "$(stray_files "$window_folder")" ]] || fail "stray files: $(stray_files "$window_folder")"

run_listing "$folder/balvestra-cli" "tar.gz $kVersionN, first start"
check_first_start "$folder" "balvestra-cli's first start"
listing_worked "tar.gz $kVersionN, first start"
listed "Embraer E190" || fail "the shipped aircraft are not listed"
[[ -z "$(stray_files "$folder")" ]] || fail "stray files: $(stray_files "$folder")"
cp "$folder/Configs.ini.new" "$work/shipped-n.ini"
add_aircraft "$folder/Configs.ini" "$kUserAircraft"
cp "$folder/Configs.ini" "$work/user-tgz.ini"
list_aircraft "$folder/balvestra-cli" "tar.gz $kVersionN after the user added an aircraft"
listed "$kUserAircraft" || fail "the aircraft added in Configs.ini is not listed"

# Unpacking over the old folder: the archive's top folder is named after its version.
tar -xzf "$tgz_n1" -C "$folder" --strip-components=1 || die "cannot unpack $tgz_n1 over $folder"
cmp -s "$folder/Configs.ini" "$work/user-tgz.ini" || fail "unpacking $kVersionN1 changed Configs.ini"
cmp -s "$folder/Configs.ini.new" "$work/shipped-n1.ini" ||
  fail "Configs.ini.new is not the one $kVersionN1 ships"
cmp -s "$work/shipped-n.ini" "$work/shipped-n1.ini" && fail "both versions ship the same list"
list_aircraft "$folder/balvestra-cli" "tar.gz after unpacking $kVersionN1 over it"
listed "$kUserAircraft" || fail "after unpacking $kVersionN1 the user's aircraft is gone"
listed "$kShippedAircraft" && fail "the aircraft shipped in $kVersionN1 replaced the user's list"
cmp -s "$folder/Configs.ini" "$work/user-tgz.ini" || fail "starting $kVersionN1 changed Configs.ini"
start_window "$folder/balvestra" "tar.gz $kVersionN1"
[[ -z "$(stray_files "$folder")" ]] || fail "stray files: $(stray_files "$folder")"

# A fresh folder nobody may write to: no Configs.ini, no stray file, the usual message. Root
# may write anywhere, so then the programs run as nobody.
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  if command -v setpriv >/dev/null; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  else
    echo "NOTE: setpriv is missing, so the read-only folder is not tried as root"
  fi
fi
if [[ $(id -u) -ne 0 || ${#as_user[@]} -ne 0 ]]; then
  readonly_parent=$(mktemp -d)
  chmod 755 "$readonly_parent"
  tar -xzf "$tgz_n" -C "$readonly_parent" || die "cannot unpack $tgz_n"
  readonly_folder="$readonly_parent/$(basename "$folder")"
  chmod a-w "$readonly_folder"
  readonly_status=0
  (cd / && "${as_user[@]}" "$readonly_folder/balvestra-cli" --list >"$work/list.out" \
    2>"$work/list.err") || readonly_status=$?
  echo "--- balvestra-cli --list: tar.gz $kVersionN in a read-only folder"
  cat "$work/list.out" "$work/list.err"
  [[ $readonly_status -ne 0 ]] || fail "balvestra-cli listed aircraft without a Configs.ini"
  grep -qF "The configuration file $readonly_folder/Configs.ini is missing." "$work/list.err" ||
    fail "balvestra-cli did not say that Configs.ini is missing"
  [[ ! -e "$readonly_folder/Configs.ini" ]] || fail "a Configs.ini appeared in a read-only folder"
  [[ -z "$(stray_files "$readonly_folder")" ]] ||
    fail "stray files in the read-only folder: $(stray_files "$readonly_folder")"
  chmod -R u+w "$readonly_parent"
  rm -rf "$readonly_parent"
fi

if [[ $failures -ne 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the user's aircraft outlived every upgrade of the .deb and the .tar.gz"
