#!/usr/bin/env bash
# Lays out the portable Windows folder and its zip:
#   make-portable.sh BUILD_DIR OUT_DIR  ->  OUT_DIR/Balvestra/, OUT_DIR/balvestra-<version>-windows-x86_64.zip
# The folder holds both executables, exactly the DLLs they and the two Qt plugins
# import (found by walking the imports, recursively), the plugins, and the
# shipped aircraft list and How To Use.txt with CR LF line endings (Notepad).
# The list is Configs.ini.new, as in the Linux archive: the programs make
# Configs.ini from it at the first start, so unpacking a newer zip over an
# older folder never replaces the user's own list.
set -euo pipefail
# shellcheck source=cache-paths.sh
source "$(dirname "$0")/cache-paths.sh"
build="$(realpath "$1")"
out="$(realpath -m "$2")"
source_dir="$(realpath "$windows_dir/../..")"
version="$(sed -n 's/^project(Balvestra VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")"

folder="$out/Balvestra"
rm -rf "$folder"
mkdir -p "$folder/platforms" "$folder/styles"
strip_tool=x86_64-w64-mingw32-strip
for program in balvestra balvestra-cli; do
  "$strip_tool" -o "$folder/$program.exe" "$build/bin/$program.exe"
done
"$strip_tool" -o "$folder/platforms/qwindows.dll" "$qt_prefix/plugins/platforms/qwindows.dll"
"$strip_tool" -o "$folder/styles/qwindowsvistastyle.dll" "$qt_prefix/plugins/styles/qwindowsvistastyle.dll"

# Where a DLL may come from; a DLL found in none of these is Windows' own.
mingw_runtime="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
search_dirs=("$qt_prefix/bin" "$mingw_runtime" /usr/x86_64-w64-mingw32/lib)

imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
find_dll() {
  local name="$1" dir file
  for dir in "${search_dirs[@]}"; do
    # Import names are case-insensitive on Windows.
    file="$(find "$dir" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null)"
    [[ -n "$file" ]] && { echo "$file"; return 0; }
  done
  return 0
}

queue=("$folder"/*.exe "$folder"/platforms/*.dll "$folder"/styles/*.dll)
declare -A seen=()
while ((${#queue[@]})); do
  binary="${queue[0]}"
  queue=("${queue[@]:1}")
  while read -r name; do
    key="${name,,}"
    [[ -n "${seen[$key]:-}" ]] && continue
    seen[$key]=1
    file="$(find_dll "$name")"
    [[ -z "$file" ]] && continue
    "$strip_tool" -o "$folder/$(basename "$file")" "$file"
    queue+=("$folder/$(basename "$file")")
  done < <(imports "$binary")
done

with_crlf() { sed 's/\r$//; s/$/\r/' "$1" >"$2"; }
with_crlf "$source_dir/data/Configs.ini" "$folder/Configs.ini.new"
with_crlf "$source_dir/data/How To Use.txt" "$folder/How To Use.txt"
with_crlf "$source_dir/LICENSE" "$folder/LICENSE.txt"

zip_file="$out/balvestra-$version-windows-x86_64.zip"
rm -f "$zip_file"
(cd "$out" && zip -q -r -X "$zip_file" Balvestra)
echo "$folder"
echo "$zip_file"
