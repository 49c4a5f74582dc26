#!/usr/bin/env bash
# Renews the two pictures of the Windows version under Wine, from the portable
# folder that packaging/windows/build.sh made (build/windows/dist/Balvestra):
#   docs/windows.png                    the main window after a "Vacation"
#                                       load, drawn by Qt with the Windows style
#   docs/windows-non-ascii-folder.png   Wine's desktop: balvestra-cli --list
#                                       in a console and balvestra.exe with
#                                       an aircraft chosen, both started from
#                                       C:\users\<name>\Zoë\Flüge\Balvestra
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=../packaging/windows/cache-paths.sh
source packaging/windows/cache-paths.sh
# shellcheck source=../tests/windows/VirtualDisplay.sh
source tests/windows/VirtualDisplay.sh
scripts/install-deps.sh --windows
[[ -f build/windows/dist/Balvestra/balvestra.exe ]] || packaging/windows/build.sh

export LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH
mkdir -p docs
shots="$(mktemp -d)"
cleanup() {
  wineserver -k 2>/dev/null || true
  stop_virtual_display
  rm -rf "$shots"
}
trap cleanup EXIT
wineserver -k 2>/dev/null || true
start_virtual_display

# The window drawn by the smoke test's session.
tests/windows/window-smoke-test.sh build/windows/dist/Balvestra build/windows \
  build/dev/bin/balvestra-cli "$shots" >/dev/null
cp "$shots/window.png" docs/windows.png

profile="$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')"
folder_windows="$profile\\Zoë\\Flüge\\Balvestra"
folder="$(winepath -u "$folder_windows" 2>/dev/null)"
rm -rf "$(dirname "$(dirname "$folder")")"
mkdir -p "$(dirname "$folder")"
cp -r build/windows/dist/Balvestra "$folder"

# Wine's own desktop, so that Wine draws the window frames.
desktop=(wine explorer "/desktop=Balvestra,1280x860")
(cd /tmp && exec "${desktop[@]}" wineconsole cmd /k \
  "cd /d $folder_windows && cd && balvestra-cli --list") >/dev/null 2>&1 &
sleep 5
(cd /tmp && exec "${desktop[@]}" "$folder_windows\\balvestra.exe") >/dev/null 2>&1 &
sleep 6
# The main window sits in the middle of the desktop (its place depends on the
# desktop's size): the first aircraft is chosen with the keyboard. (Under this
# Wine on Xvfb the chooser and the message boxes stay black on the screen,
# though they work: the smoke test clicks through them.)
xdotool mousemove 375 224 click 1
sleep 1
xdotool key Escape Down
sleep 2
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >docs/windows-non-ascii-folder.png
echo "docs/windows.png and docs/windows-non-ascii-folder.png renewed"
