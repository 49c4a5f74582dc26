# shellcheck shell=bash
# Sourced by build-qt.sh: fetches a Debian source package through a private apt
# set-up (its own sources.list, lists and cache under the cache folder), so the
# system's apt configuration stays as it is.

# Prints one deb-src line for each enabled deb source of the system.
system_source_lines() {
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$file" ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$file" ]] || continue
    awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && enabled != "no")
          for (i = 1; i <= nuris; i++)
            for (j = 1; j <= nsuites; j++)
              printf "deb-src %s%s %s %s\n", signed, uris[i], suites[j], components
        types = ""; enabled = ""; signed = ""; components = ""; nuris = 0; nsuites = 0
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      {
        field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ +/, "")
        if (field == "types") types = $0
        else if (field == "enabled") enabled = tolower($0)
        else if (field == "uris") nuris = split($0, uris, " ")
        else if (field == "suites") nsuites = split($0, suites, " ")
        else if (field == "components") components = $0
        else if (field == "signed-by") signed = "[signed-by=" $0 "] "
      }
      END { flush() }
    ' "$file"
  done
}

# fetch_debian_source PACKAGE VERSION APT_DIR TARGET_DIR: unpacks the source with
# Debian's patches applied into TARGET_DIR.
fetch_debian_source() {
  local package="$1" version="$2" apt_dir="$3" target="$4"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
  system_source_lines >"$apt_dir/sources.list"
  if [[ ! -s "$apt_dir/sources.list" ]]; then
    echo "No Debian package source found in /etc/apt to fetch $package from" >&2
    return 1
  fi
  local apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=$(id -un)"
  )
  apt-get "${apt_options[@]}" -qq update
  local download="$apt_dir/download"
  rm -rf "$download" && mkdir -p "$download"
  (cd "$download" && apt-get "${apt_options[@]}" -qq --download-only source "$package=$version")
  rm -rf "$target"
  dpkg-source --no-check -x "$download/${package}_${version#*:}.dsc" "$target" >/dev/null
  rm -rf "$download"
}
