#!/usr/bin/env bash
# Every executable the build and the install produce may only name library
# folders by absolute paths or from $ORIGIN: an empty or relative RUNPATH or
# RPATH entry is looked up from the working folder, where anyone can plant a
# library.
#
#   runpath-check.sh BUILD_DIR          the build's bin folder and an install of it
#   runpath-check.sh --files FILE...    just these files (the self-test)
set -euo pipefail

# Prints one line per bad entry of one ELF file; nothing when it is sound.
bad_entries() {
  local file=$1 paths
  paths=$(readelf -d "$file" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
  [[ -z "$paths" ]] && return 0
  local IFS=':' entry
  # A trailing ':' is an empty entry too; read -a would drop it.
  [[ "$paths" == *: ]] && echo "$file: empty entry in \"$paths\""
  read -r -a entries <<<"$paths"
  for entry in "${entries[@]}"; do
    case $entry in
      '') echo "$file: empty entry in \"$paths\"" ;;
      /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
      *) echo "$file: relative entry \"$entry\" in \"$paths\"" ;;
    esac
  done
}

check_files() {
  local found=0 problems=0 file report
  for file in "$@"; do
    # Only ELF files: scripts, data and the like have no dynamic section.
    [[ "$(head -c 4 "$file" 2>/dev/null | od -An -tx1 | tr -d ' ')" == 7f454c46 ]] || continue
    found=$((found + 1))
    report=$(bad_entries "$file")
    if [[ -n "$report" ]]; then
      echo "$report"
      problems=$((problems + 1))
    fi
  done
  echo "$found executables read, $problems with an unsafe library path"
  [[ $found -gt 0 && $problems -eq 0 ]]
}

if [[ "${1:-}" == "--files" ]]; then
  shift
  check_files "$@"
  exit
fi

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"${CMAKE_COMMAND:-cmake}" --install "$build" --prefix "$prefix" >/dev/null
mapfile -t files < <(find "$build/bin" "$prefix" -type f -perm -u+x)
check_files "${files[@]}"
