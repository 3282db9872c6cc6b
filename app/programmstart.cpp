#include "programmstart.h"

void ProgrammVorbereiten() {}
