// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The windows are laid out in pixels for a narrow sans serif 11 pixels high;
// Arial's metrics (or a metric twin) keep every text inside its place.
QFont Programmschrift(int pixel = 11, bool fett = false);

// The font of everything the windows do not set themselves (menus, message
// boxes, file dialogs, the series window, the chart) stays the desktop's,
// unless that is a fixed-width one: with only the fonts the package depends
// on, fontconfig answers "sans-serif" with Liberation Mono. Then the program
// takes Liberation Sans (or a metric twin) at the desktop's size. Needs the
// application object.
void AnwendungsschriftPruefen();

// The fixed-width font of program texts: Liberation Mono (or a metric twin of
// Courier New), so that indentation lines up.
QFont Festbreitenschrift(int pixel);

// A word-wrapped label of fixed size: where this desktop's font is wider than
// the one the layout was made for, the letters move closer together until the
// text fits the lines the label has room for.
QLabel* Umbruchlabel(QWidget* eltern, const QString& text, const QRect& ort);

// A label at a fixed place whose size follows its text.
QLabel* Beschriftung(QWidget* eltern, const QString& text, int links, int oben);
