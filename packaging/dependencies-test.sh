#!/usr/bin/env bash
# Checks that the .deb depends on everything the window needs to open on an X desktop installed
# without recommended packages. The window program from the package starts under Xvfb with
# QT_QPA_PLATFORM=xcb; the platform plugin it loaded is read from its memory map, and the
# libraries that plugin and the program are linked against (ldd) are what it cannot start
# without. dpkg -S names the package of each; each must be one the .deb's Depends name, or one
# that they, in turn, depend on (through the packages installed here, alternatives and virtual
# packages included). Libraries Qt opens only when they are there (libXcursor, input-method
# plugins) and fonts are listed for information.
#
# This runs the real program on this machine's packages instead of installing the .deb into a
# fresh minimal system: such a system needs a download of a whole distribution, and what the
# check needs, the packages the window loads, is the same on both.
#
# Usage: dependencies-test.sh BUILD_DIR
# CPACK_COMMAND in the environment names the cpack to use (default: cpack on the PATH).
# Exits 77 (a skip for CTest) when xvfb-run is missing or the Qt in use is not from packages.
set -uo pipefail

readonly kSkip=77
build_dir=$(realpath "${1:?build directory}")

for tool in dpkg-deb dpkg-query xvfb-run ldd; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit $kSkip; }
done

work=$(mktemp -d)
work=$(realpath "$work")
trap 'rm -rf "$work"' EXIT

die() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$work" && "${CPACK_COMMAND:-cpack}" --config "$build_dir/CPackConfig.cmake" -G DEB \
  -B "$work/package") >"$work/cpack.log" 2>&1 || die "cpack did not succeed: $(cat "$work/cpack.log")"
deb=$(echo "$work/package"/balvestra_*.deb)
[[ -f "$deb" ]] || die "cpack made no .deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
dpkg-deb -x "$deb" "$work/tree" || die "dpkg-deb cannot unpack $deb"
program="$work/tree/usr/lib/balvestra/balvestra"

# --- the window on X --------------------------------------------------------------------------
mkdir -m 700 "$work/runtime"
cat >"$work/start.sh" <<'EOF'
"$1" >"$2/gui.out" 2>"$2/gui.err" &
pid=$!
for _ in $(seq 50); do
  grep -q '/platforms/' "/proc/$pid/maps" 2>/dev/null && sleep 0.5 && break
  sleep 0.1
done
cp "/proc/$pid/maps" "$2/maps" 2>/dev/null
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
EOF
env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  xvfb-run -a bash "$work/start.sh" "$program" "$work" >"$work/xvfb.log" 2>&1
[[ -s "$work/maps" ]] ||
  die "the window program did not stay up on X: $(cat "$work/gui.err" "$work/xvfb.log")"
mapped=$(awk '$6 ~ /^\// { print $6 }' "$work/maps" | sort -u)
plugin=$(grep '/platforms/lib[^/]*\.so$' <<<"$mapped")
[[ "$plugin" == */libqxcb.so ]] || die "the window did not load the xcb platform plugin: $plugin"
echo "platform plugin: $plugin"

# --- packages ---------------------------------------------------------------------------------
# The package holding FILE, or nothing; on a merged /usr dpkg may know it under /lib only.
owner() {
  local file candidate
  file=$(realpath "$1")
  for candidate in "$1" "$file" "${file#/usr}" "/usr$file"; do
    dpkg-query -S "$candidate" 2>/dev/null | head -n 1 | sed -n 's/^\([^:, ]*\).*/\1/p' | grep . &&
      return 0
  done
  return 1
}

if ! plugin_package=$(owner "$plugin"); then
  echo "SKIP: $plugin belongs to no package: this Qt is not from Debian packages"
  exit $kSkip
fi
echo "platform plugin package: $plugin_package"

# Every library the program and the plugin are linked against, the plugin itself first.
required=$( { echo "$plugin"
  ldd "$program" "$plugin" | awk '$2 == "=>" && $3 ~ /^\// { print $3 }'; } |
  while read -r file; do realpath "$file"; done | sort -u)

# Package names reached from the .deb's Depends through the installed packages: Depends and
# Pre-Depends, every installed alternative, and the packages providing a virtual one.
dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Provides}\t${Pre-Depends}, ${Depends}\n' \
  >"$work/installed"
closure=$(awk -F'\t' -v roots="$depends" '
  function names(field, out,    alternatives, n, i, name) {
    gsub(/\([^)]*\)|\[[^]]*\]|<[^>]*>/, "", field)
    n = split(field, alternatives, /[,|]/)
    for (i = 1; i <= n; i++) {
      name = alternatives[i]
      gsub(/[ \t]/, "", name)
      sub(/:.*/, "", name)
      if (name != "") out[name] = 1
    }
  }
  $1 ~ /^ii/ {
    installed[$2] = 1
    depends[$2] = $4
    split("", provided); names($3, provided)
    for (name in provided) providers[name] = providers[name] " " $2
  }
  END {
    split("", queue); names(roots, queue)
    for (name in queue) todo[++count] = name
    for (i = 1; i <= count; i++) {
      name = todo[i]
      if (name in seen) continue
      seen[name] = 1
      if (name in installed) print name
      n = split(providers[name], via, " ")
      for (j = 1; j <= n; j++) todo[++count] = via[j]
      if (!(name in installed)) continue
      split("", next_names); names(depends[name], next_names)
      for (next_name in next_names) todo[++count] = next_name
    }
  }' "$work/installed" | sort -u)

failures=0
echo "needed to open the window:"
while read -r file; do
  package=$(owner "$file") || { echo "FAIL: $file belongs to no package" >&2; failures=$((failures + 1)); continue; }
  if grep -qxF "$package" <<<"$closure"; then
    echo "  $file  $package"
  else
    echo "FAIL: $file comes from $package, which the .deb does not depend on" >&2
    failures=$((failures + 1))
  fi
done <<<"$required"

echo "loaded as well, where present:"
while read -r file; do
  grep -qxF "$file" <<<"$required" && continue
  [[ "$file" == "$work"/* ]] && continue
  package=$(owner "$file") || package="(no package)"
  grep -qxF "$package" <<<"$closure" && reached=" (depended on)" || reached=""
  echo "  $file  $package$reached"
done < <(while read -r file; do realpath "$file"; done <<<"$mapped" | sort -u)

if [[ $failures -ne 0 ]]; then
  echo "$failures file(s) the window needs come from packages the .deb does not depend on" >&2
  exit 1
fi
echo "the .deb depends on everything the window loads to open on X"
