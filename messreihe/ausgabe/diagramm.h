// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The series' chart: n against time, comparisons or assignments on
// logarithmic axes, one line per method, the fitted exponent in the legend.
// Shared by the window and the command line.
#include <QSize>
#include <QString>
#include <vector>

#include "messreihe/modell/messreihe.h"

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

// Replaces what the chart shows by the points of the given methods.
void DiagrammFuellen(QChart& chart, const std::vector<Messpunkt>& punkte,
                     const std::vector<Methode>& methoden, Messgroesse groesse);

// Draws the chart of the points into a .png or .svg file (by its ending):
// into memory first, then saved as DateiSpeichern saves. Needs an application
// object but no display. On failure fehler says why in German; throws
// std::bad_alloc when the picture does not fit into memory.
bool DiagrammSpeichern(const std::vector<Messpunkt>& punkte, const std::vector<Methode>& methoden,
                       Messgroesse groesse, const QString& datei, QSize bildgroesse,
                       QString& fehler);
