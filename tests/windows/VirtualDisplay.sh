# shellcheck shell=bash
# Sourced by the Windows tests: start_virtual_display starts Xvfb on a free
# display number and exports DISPLAY; it is stopped when the shell exits.
virtual_display_pid=""
start_virtual_display() {
  local fd_file
  fd_file="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" 2>/dev/null &
  virtual_display_pid=$!
  local tries=0
  until [[ -s "$fd_file" ]]; do
    ((++tries > 100)) && { echo "Xvfb did not start" >&2; rm -f "$fd_file"; return 1; }
    sleep 0.1
  done
  DISPLAY=":$(head -n 1 "$fd_file")"
  export DISPLAY
  rm -f "$fd_file"
}
stop_virtual_display() {
  if [[ -n "$virtual_display_pid" ]]; then
    kill "$virtual_display_pid" 2>/dev/null
    wait "$virtual_display_pid" 2>/dev/null
  fi
  virtual_display_pid=""
}
