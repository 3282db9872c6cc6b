// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPixmap>

// The program's picture: "Mathematik" and "Informatik" in red on white, 200 x 147.
QPixmap Programmbild();

// The same motif on a white square, for the window and desktop icon.
QImage Programmsymbol(int kante);
