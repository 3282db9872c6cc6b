/*
 * Gives tsortVergleich::FeldAuflisten an empty body, so calling it does nothing.
 */
#include "vergleich.h"

void tsortVergleich::FeldAuflisten() {}
