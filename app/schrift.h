#pragma once
#include <QFont>

// The windows are laid out in pixels for a narrow sans serif 11 pixels high;
// Arial's metrics (or a metric twin) keep every text inside its place.
QFont Programmschrift(int pixel = 11, bool fett = false);
