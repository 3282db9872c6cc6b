# Sourced: a private virtual X display for programs that need a real one.
# anzeige_starten [mit-fenstermanager] starts Xvfb on the first free display
# number from 99 on (and openbox when asked), exports DISPLAY and ends both
# when the calling script exits.
anzeige_pids=()
anzeige_beenden() {
  local pid
  for pid in "${anzeige_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}

anzeige_starten() {
  local nummer=99
  while [ -e "/tmp/.X${nummer}-lock" ] || [ -e "/tmp/.X11-unix/X${nummer}" ]; do
    nummer=$((nummer + 1))
  done
  Xvfb ":$nummer" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  anzeige_pids+=($!)
  trap anzeige_beenden EXIT
  export DISPLAY=":$nummer"
  local _
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  if [ "${1:-}" = mit-fenstermanager ]; then
    openbox >/dev/null 2>&1 &
    anzeige_pids+=($!)
    # Ready once it has announced itself on the root window.
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
  fi
}
