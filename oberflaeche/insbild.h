// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that has grown or was placed past the screen's edge comes back.

class QWidget;

// Moves a top-level window, frame included, just far enough to be seen
// whole on its screen; one that is seen whole stays where it is.
void InsBildRuecken(QWidget* fenster);

// The same, again and again during the first seconds after the window shows:
// the window manager puts its frame around it some time later (the frame's
// size comes as a property, without a move event).
void InsBildWachen(QWidget* fenster);

// Shows a window (also one that was hidden or minimised), puts it above the
// others and gives it the keyboard: what a menu entry that opens a window does.
void InsBildHolen(QWidget* fenster);
