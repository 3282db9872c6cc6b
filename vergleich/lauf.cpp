#include "vergleich.h"

void tsortVergleich::Vergleichen(bool) {}
