#pragma once
// What the program sets up before its first window: the class library's
// registry and the boxes through which the library reports.
void ProgrammVorbereiten();
