# shellcheck shell=bash
# Sourced by the scripts that run the recorded calls: reads cases.txt beside
# this file (one call per line: a name, then its arguments separated by
# " | "; blank lines and # comments skipped) and runs `HANDLER NAME ARGS...`
# for each call.
each_golden_case() {
  local handler=$1 line name rest
  local -a args
  while IFS= read -r line; do
    [[ -z "$line" || "$line" == \#* ]] && continue
    name=${line%% | *}
    rest=${line#* | }
    args=()
    while [[ "$rest" == *" | "* ]]; do
      args+=("${rest%% | *}")
      rest=${rest#* | }
    done
    args+=("$rest")
    "$handler" "$name" "${args[@]}"
  done <"$(dirname "${BASH_SOURCE[0]}")/cases.txt"
}
