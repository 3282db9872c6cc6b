#pragma once
// How the running time of each method is known to grow with n, for estimating
// a point before the series has measured enough of the method to fit its own.
#include <cstdint>

#include "vergleich/verfahren.h"

enum class Wachstum { Quadratisch, NLogN };

Wachstum BekanntesWachstum(Methode methode);

// g(nach) / g(von) for the growth g: what a run at von costs, times this, is
// what one at nach would cost. Sizes from 1.
double Wachstumsverhaeltnis(Wachstum wachstum, double von, double nach);
