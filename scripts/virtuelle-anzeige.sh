# Sourced: a private virtual X display for programs that need a real one.
# anzeige_starten [mit-fenstermanager] starts Xvfb on a free display number
# (and openbox when asked), exports DISPLAY and ends both when the calling
# script exits. Fails with a message when either does not come up.
# ANZEIGE_GROESSE sets the screen (default 1280x800x24), e.g. 1280x1024x24.
anzeige_pids=()
anzeige_beenden() {
  # Last started first: the programs before the display they draw on.
  local i
  for ((i = ${#anzeige_pids[@]} - 1; i >= 0; i--)); do kill "${anzeige_pids[i]}" 2>/dev/null || true; done
  wait "${anzeige_pids[@]}" 2>/dev/null || true
}

anzeige_starten() {
  # Xvfb picks the number itself (-displayfd): it binds the socket before it
  # names the number, so a display that another sandbox holds - its lock file
  # out of our sight, its abstract socket not - is never taken for ours.
  local meldung nummer= xvfb _
  meldung=$(mktemp "${TMPDIR:-/tmp}/velmora-anzeige.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "${ANZEIGE_GROESSE:-1280x800x24}" -nolisten tcp 3>"$meldung" >/dev/null 2>&1 &
  xvfb=$!
  anzeige_pids+=("$xvfb")
  trap anzeige_beenden EXIT
  for _ in $(seq 200); do
    if [ "$(wc -l <"$meldung")" -gt 0 ]; then  # the number and its newline
      read -r nummer <"$meldung" || true
      break
    fi
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$meldung"
  if [ -z "$nummer" ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start a virtual display." >&2
    return 1
  fi
  export DISPLAY=":$nummer"
  if [ "${1:-}" = mit-fenstermanager ]; then
    local openbox
    openbox >/dev/null 2>&1 &
    openbox=$!
    anzeige_pids+=("$openbox")
    # Ready once it has announced itself on the root window.
    local bereit=
    for _ in $(seq 200); do
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        bereit=1
        break
      fi
      kill -0 "$openbox" 2>/dev/null || break
      sleep 0.1
    done
    if [ -z "$bereit" ] || ! kill -0 "$openbox" 2>/dev/null; then
      echo "openbox did not start on display $DISPLAY." >&2
      return 1
    fi
  fi
}
