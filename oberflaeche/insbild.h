// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that has grown or was placed past the screen's edge comes back.

class QWidget;

// Moves a top-level window, frame included, just far enough to be seen
// whole on its screen; one that is seen whole stays where it is.
void InsBildRuecken(QWidget* fenster);
