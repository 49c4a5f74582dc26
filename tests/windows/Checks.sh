# shellcheck shell=bash
# shellcheck disable=SC2034  # passed and failed are for the scripts that source this
# Sourced by the Windows test scripts: check LABEL CONDITION evaluates the
# condition, prints "ok: LABEL" or "FAIL: LABEL" and counts it in passed or
# failed.
passed=0
failed=0
check() {
  if eval "$2"; then
    passed=$((passed + 1)); echo "ok: $1"
  else
    failed=$((failed + 1)); echo "FAIL: $1"
  fi
}
