#!/usr/bin/env bash
# The Windows balvestra-cli prints what the Linux one prints, byte for byte,
# except that every line ends in CR LF: the same seeds give the same loads on
# both systems, in every format, and the same messages and exit statuses.
#
# Calls: every case of tests/cli/golden/cases.txt on its fleet, then each
# shipped aircraft with each profile in each format for a fixed seed, and
# --help and --version. A file path in a message is compared in each system's
# own form (Z:\... under Wine).
#
#   cli-compare-test.sh LINUX_CLI WINDOWS_CLI
set -uo pipefail
# shellcheck source=../../packaging/windows/cache-paths.sh
source "$(dirname "$0")/../../packaging/windows/cache-paths.sh"
linux_cli="$(realpath "$1")"
windows_cli="$(realpath "$2")"
source_dir="$(realpath "$windows_dir/../..")"
wine_run="$windows_dir/wine-run.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
calls=0
failures=0

windows_path() { local path="$1"; printf 'Z:%s' "${path//\//\\}"; }

# compare NAME CONFIG ARGS...: runs both programs on CONFIG (a file of the
# current folder) and compares stdout, stderr and the exit status.
compare() {
  local name="$1" config="$2"
  shift 2
  calls=$((calls + 1))
  local linux_status=0 windows_status=0
  "$linux_cli" --config "$config" "$@" >"$work/linux.out" 2>"$work/linux.err" || linux_status=$?
  "$wine_run" "$windows_cli" --config "$config" "$@" >"$work/windows.out" 2>"$work/windows.err" ||
    windows_status=$?
  local problem=""
  [[ "$linux_status" == "$windows_status" ]] ||
    problem+=" exit status $windows_status instead of $linux_status;"
  local stream
  for stream in out err; do
    # What Windows must print: the Linux bytes with CR LF line ends and the
    # configuration's path in the Windows form.
    local linux_path="$PWD/$config"
    sed "s|$linux_path|$(windows_path "$linux_path" | sed 's/\\/\\\\/g')|g; s/\$/\r/" \
      "$work/linux.$stream" >"$work/expected.$stream"
    # sed adds a line end to a last line that had none; the Linux output has
    # none there only when it is empty.
    [[ -s "$work/linux.$stream" ]] || : >"$work/expected.$stream"
    cmp -s "$work/expected.$stream" "$work/windows.$stream" ||
      problem+=" std$stream differs: $(cmp "$work/expected.$stream" "$work/windows.$stream" 2>&1 | head -n 1);"
  done
  if [[ -n "$problem" ]]; then
    failures=$((failures + 1))
    echo "FAIL: $name:$problem"
    diff <(cat -A "$work/expected.out") <(cat -A "$work/windows.out") | head -n 6
  fi
}

# The recorded cases, on their own fleet.
cd "$source_dir/tests/cli/golden" || exit 1
# shellcheck source=tests/cli/golden/cases.sh
source ./cases.sh
compare_recorded() {
  local name=$1
  shift
  compare "$name" Configs.ini "$@"
}
each_golden_case compare_recorded

# The shipped fleet: every aircraft, profile and format.
cd "$source_dir/data" || exit 1
mapfile -t aircraft < <("$linux_cli" --config Configs.ini --list | cut -f1)
((${#aircraft[@]} > 0)) || { echo "FAIL: no shipped aircraft listed"; exit 1; }
compare "shipped list" Configs.ini --list
seed=1000
for name in "${aircraft[@]}"; do
  for profile in Random Weekend Vacation Business; do
    for format in text csv json; do
      seed=$((seed + 7919))
      compare "$name $profile $format" Configs.ini --aircraft "$name" --profile "$profile" \
        --seed "$seed" --format "$format"
    done
  done
done
compare help Configs.ini --help
compare version Configs.ini --version

echo "balvestra-cli on Windows and Linux: $calls calls compared"
echo "$((calls - failures)) passed, $failures failed"
((failures == 0))
