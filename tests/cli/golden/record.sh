#!/usr/bin/env bash
# Records what balvestra-cli prints for every call of cases.txt, for the test
# that the output stays byte for byte the same:
#   tests/cli/golden/record.sh build/dev/bin/balvestra-cli
# Only re-record on purpose, when an output is meant to change.
set -euo pipefail
cli=$(realpath "$1")
cd "$(dirname "$0")"
# shellcheck source=tests/cli/golden/cases.sh
source ./cases.sh
record() {
  local name=$1
  shift
  local args=("$@")
  # A call that names its own file reads that one.
  [[ "${args[0]}" == --config ]] || args=(--config Configs.ini "${args[@]}")
  local status=0
  "$cli" "${args[@]}" >"$name.out" 2>"$name.err" || status=$?
  # Messages name the file by its full path, which depends on the checkout.
  sed -i "s|$PWD|<golden>|g" "$name.out" "$name.err"
  echo "$status" >"$name.status"
}
each_golden_case record
