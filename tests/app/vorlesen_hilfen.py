# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader tests share: the program in the AT-SPI tree."""
import time

import pyatspi


def anwendung_finden():
    """Velmora's application node on the AT-SPI bus, waiting up to ten seconds."""
    for _ in range(100):
        schreibtisch = pyatspi.Registry.getDesktop(0)
        for i in range(schreibtisch.childCount):
            kind = schreibtisch.getChildAtIndex(i)
            if kind is not None and kind.name.lower() == "velmora":
                return kind
        time.sleep(0.1)
    return None
