#pragma once
#include <QPixmap>

// The program's picture: "Mathematik" and "Informatik" in red on white, 200 x 147.
QPixmap Programmbild();
