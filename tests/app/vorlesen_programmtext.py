#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind pupil hears of the code panel: starts the real program, opens
the demonstration with its keys (xdotool), starts Insertion-Sort on ascending
data, turns the panel on with F4 and presses Enter; after each press the lit
lines must be announced through AT-SPI and read there as their text.
Usage: vorlesen_programmtext.py VELMORA_PROGRAM; exits 77 (skipped) without xdotool."""
import shutil
import subprocess
import sys
import threading
import time

import pyatspi

from vorlesen_hilfen import anwendung_finden

# Insertion-Sort's program as the panel shows it, and the lines that the
# start and each Enter light on ascending data.
PROGRAMM = [
    "für i ← 2 bis 8",
    "  V ← Feld[i]; j ← i − 1",
    "  solange j > 0 und Feld[j] > V",
    "    Feld[j+1] ← Feld[j]; j ← j − 1",
    "  Feld[j+1] ← V",
]
NACH_DEM_START = [1]
NACH_JEDEM_ENTER = [[2], [3], [3, 5], [1]]


def ansage(zeilen):
    """The lit lines as a screen reader reads them, without their indentation."""
    return "; ".join("Zeile %d: %s" % (k, PROGRAMM[k - 1].strip()) for k in zeilen)


if shutil.which("xdotool") is None:
    print("Skipped: xdotool is not installed (scripts/deps.sh lists it).")
    sys.exit(77)

fehler = []
programm = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def beenden(status):
    programm.terminate()
    try:
        programm.wait(timeout=10)
    except subprocess.TimeoutExpired:
        programm.kill()
    for f in fehler:
        print("FEHLER:", f)
    print("FEHLGESCHLAGEN" if status else "BESTANDEN")
    sys.exit(status)


def fenster(titel):
    """The id of the visible window with this exact title, waiting up to 30 s."""
    ende = time.time() + 30
    while time.time() < ende:
        gefunden = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^%s$" % titel],
            capture_output=True, text=True).stdout.split()
        if gefunden:
            return gefunden[0]
        time.sleep(0.2)
    fehler.append("das Fenster „%s“ erscheint nicht" % titel)
    beenden(1)


def tasten(kennung, *folge):
    subprocess.run(["xdotool", "windowactivate", "--sync", kennung], timeout=10)
    subprocess.run(["xdotool", "windowfocus", "--sync", kennung], timeout=10)
    for taste in folge:
        subprocess.run(["xdotool", "key", taste], timeout=10)
        time.sleep(0.3)


def suchen(knoten, name):
    try:
        if knoten.name == name:
            return knoten
        for i in range(knoten.childCount):
            kind = knoten.getChildAtIndex(i)
            if kind is not None:
                treffer = suchen(kind, name)
                if treffer is not None:
                    return treffer
    except Exception:
        pass
    return None


def warten(bedingung, sekunden=10):
    ende = time.time() + sekunden
    while time.time() < ende:
        if bedingung():
            return True
        time.sleep(0.1)
    return bedingung()


# The demonstration from the comparison window's menu, Insertion-Sort on
# ascending data from its own, then the panel.
haupt = fenster("Sortiervergleich")
tasten(haupt, "alt+d")
demo = fenster("Sortierdemonstration")
tasten(demo, "alt+i", "a", "F4")

app = anwendung_finden()
if app is None:
    fehler.append("Velmora erscheint nicht im AT-SPI-Baum")
    beenden(1)
text = None
if not warten(lambda: suchen(app, "Programmtext") is not None):
    fehler.append("kein Element „Programmtext“ im AT-SPI-Baum")
    beenden(1)
text = suchen(app, "Programmtext")
erwartet = ansage(NACH_DEM_START)
if not warten(lambda: text.description == erwartet):
    fehler.append("nach dem Start gehört „%s“, nicht „%s“" % (text.description, erwartet))

angesagt = []


def gehoert(ereignis):
    try:
        if ereignis.source.name == "Programmtext":
            neu = ereignis.any_data
            angesagt.append(neu if isinstance(neu, str) else ereignis.source.description)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(gehoert, "object:property-change:accessible-description")


def druecken():
    time.sleep(0.5)  # the listener registered at the bus
    for zeilen in NACH_JEDEM_ENTER:
        erwartet = ansage(zeilen)
        bisher = len(angesagt)
        subprocess.run(["xdotool", "key", "Return"], timeout=10)
        if warten(lambda: erwartet in angesagt[bisher:]):
            print("angesagt: „%s“" % erwartet)
        else:
            fehler.append("„%s“ wurde nicht angesagt (angesagt: %s)" % (erwartet, angesagt))
    pyatspi.Registry.stop()


threading.Thread(target=druecken, daemon=True).start()
pyatspi.Registry.start()

# What a screen reader reads when it asks now: the line of the last press.
erwartet = ansage(NACH_JEDEM_ENTER[-1])
print("gehört: „%s“" % text.description)
if text.description != erwartet:
    fehler.append("zuletzt gehört „%s“, nicht „%s“" % (text.description, erwartet))
beenden(1 if fehler else 0)
