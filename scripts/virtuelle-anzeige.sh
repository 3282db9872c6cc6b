# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: a private virtual X display for programs that need a real one.
# anzeige_starten [mit-fenstermanager] starts Xvfb on a free display number
# (and openbox when asked), exports DISPLAY and ends both when the calling
# script exits. Fails with a message when either does not come up.
# ANZEIGE_GROESSE (WIDTHxHEIGHT or WIDTHxHEIGHTxDEPTH, default 1280x800) sets the screen.
anzeige_pids=()
anzeige_ordner=()
anzeige_beenden() {
  # Last started first: the programs before the display they draw on.
  local i
  for ((i = ${#anzeige_pids[@]} - 1; i >= 0; i--)); do kill "${anzeige_pids[i]}" 2>/dev/null || true; done
  wait "${anzeige_pids[@]}" 2>/dev/null || true
  if [ ${#anzeige_ordner[@]} -gt 0 ]; then rm -rf "${anzeige_ordner[@]}"; fi
}

anzeige_starten() {
  # Xvfb picks the number itself (-displayfd): it binds the socket before it
  # names the number, so a display that another sandbox holds - its lock file
  # out of our sight, its abstract socket not - is never taken for ours.
  local meldung nummer= xvfb _
  meldung=$(mktemp "${TMPDIR:-/tmp}/velmora-anzeige.XXXXXX")
  local groesse=${ANZEIGE_GROESSE:-1280x800}
  case $groesse in *x*x*) ;; *) groesse=${groesse}x24 ;; esac
  # -noreset: by default the server starts afresh whenever its last client
  # leaves, and a client that connects meanwhile is refused. The readiness
  # probes below are such clients; openbox, slow to load on a cold machine,
  # then failed with "Failed to open the display" (3 starts in 60).
  Xvfb -displayfd 3 -screen 0 "$groesse" -nolisten tcp -noreset 3>"$meldung" >/dev/null 2>&1 &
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
    # openbox keeps its first-start files (a log, a sessions folder) in a home of its own: not
    # the user's, and not shared with a second display started beside this one. No session
    # manager of a desktop the script may run in is joined. What openbox says goes to a file
    # that is shown when it does not come up.
    local openbox obheim obmeldung
    obheim=$(mktemp -d "${TMPDIR:-/tmp}/velmora-openbox.XXXXXX")
    obmeldung="$obheim/meldungen"
    anzeige_ordner+=("$obheim")
    env -u SESSION_MANAGER HOME="$obheim" XDG_CONFIG_HOME="$obheim/config" \
      XDG_CACHE_HOME="$obheim/cache" XDG_DATA_HOME="$obheim/data" \
      openbox --sm-disable >"$obmeldung" 2>&1 &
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
      if kill -0 "$openbox" 2>/dev/null; then
        echo "It runs but has not announced itself after 20 s." >&2
      else
        local status=0
        wait "$openbox" || status=$?
        echo "It ended with status $status." >&2
      fi
      kill -0 "$xvfb" 2>/dev/null || echo "Xvfb on $DISPLAY has ended as well." >&2
      if [ -s "$obmeldung" ]; then
        echo "What openbox said:" >&2
        sed 's/^/  /' "$obmeldung" >&2
      else
        echo "openbox said nothing." >&2
      fi
      return 1
    fi
  fi
}
