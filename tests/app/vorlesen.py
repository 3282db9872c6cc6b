#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind pupil hears: reads the four message labels through AT-SPI,
as a screen reader does, and waits for the announcement of each new text.
Usage: vorlesen.py HELPER_PROGRAM"""
import subprocess
import sys
import threading
import time

import pyatspi

from vorlesen_hilfen import anwendung_finden

ERWARTET = {
    # description (the label's role): the text it must be heard as, round 1
    "Status": "Seite 1 - Weiter oder Abbrechen drücken",
    "Laufendes Verfahren": "Bubble-Sort",
    "Zustand der Messreihe": "Gespeichert: reihe1.csv",
    "Fehlermeldung": "Wert 1: „x1“ ist keine ganze Zahl. Erlaubt sind ganze Zahlen von 0 bis 9999.",
}

hilfe = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
assert hilfe.stdout.readline().strip() == "bereit"


def labels(knoten, gefunden):
    """Each label by its role: in its description, or (where the role took
    the place of the text) in its name."""
    try:
        rollen = (knoten.description, knoten.name)
    except Exception:
        return
    for rolle in rollen:
        if rolle in ERWARTET:
            gefunden[rolle] = knoten
    for i in range(knoten.childCount):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            labels(kind, gefunden)


fehler = []
app = anwendung_finden()
if app is None:
    print("FEHLER: Velmora erscheint nicht im AT-SPI-Baum")
    hilfe.stdin.write("ende\n")
    hilfe.stdin.flush()
    sys.exit(1)
gefunden = {}
labels(app, gefunden)
for beschreibung in ERWARTET:
    if beschreibung not in gefunden:
        fehler.append("kein Text mit der Beschreibung „%s“ gefunden" % beschreibung)

angesagt = []


def ansage(ereignis):
    try:
        angesagt.append((ereignis.source.description, ereignis.source.name))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(ansage, "object:property-change:accessible-name")


def runde():
    time.sleep(0.5)  # the listener registered at the bus
    hilfe.stdin.write("los\n")
    hilfe.stdin.flush()
    hilfe.stdout.readline()
    # Every announcement, or ten seconds on a busy machine.
    ende = time.time() + 10
    while time.time() < ende and not all(paar in angesagt for paar in ERWARTET.items()):
        time.sleep(0.1)
    pyatspi.Registry.stop()


threading.Thread(target=runde, daemon=True).start()
pyatspi.Registry.start()

for beschreibung, text in ERWARTET.items():
    knoten = gefunden.get(beschreibung)
    if knoten is None:
        continue
    gehoert = knoten.name
    print("%s: gehört „%s“" % (beschreibung, gehoert))
    if gehoert != text:
        fehler.append("%s wird als „%s“ gehört, nicht als „%s“" % (beschreibung, gehoert, text))
    if (beschreibung, text) not in angesagt:
        fehler.append("die Änderung von %s wurde nicht angesagt (angesagt: %s)" % (beschreibung, angesagt))

hilfe.stdin.write("ende\n")
hilfe.stdin.flush()
hilfe.wait(timeout=10)
for f in fehler:
    print("FEHLER:", f)
print("FEHLGESCHLAGEN" if fehler else "BESTANDEN")
sys.exit(1 if fehler else 0)
