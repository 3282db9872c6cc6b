// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's load average over 1, 5 and 15 minutes, printed beside every
// figure: on a shared machine wall times depend on it.
#include <cstdio>
#include <string>

inline std::string Last() {
  char text[64] = "?";
  if (FILE* d = std::fopen("/proc/loadavg", "r")) {
    double a = 0, b = 0, c = 0;
    if (std::fscanf(d, "%lf %lf %lf", &a, &b, &c) == 3) {
      std::snprintf(text, sizeof text, "%.2f %.2f %.2f", a, b, c);
    }
    std::fclose(d);
  }
  return text;
}
