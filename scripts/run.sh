#!/usr/bin/env bash
# Installs what is missing, builds Balvestra in Release and starts it on the
# Configs.ini shipped beside the program.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

bin=build/release/bin
if [[ -z "${QT_QPA_PLATFORM:-}" && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Balvestra's window needs a graphical display and none was found (DISPLAY and WAYLAND_DISPLAY are unset)."
  echo "Here is a sample load from balvestra-cli instead:"
  echo
  first=$("$bin/balvestra-cli" --list | head -n 1 | cut -f 1)
  exec "$bin/balvestra-cli" --aircraft "$first" --profile Vacation
fi
exec "$bin/balvestra"
