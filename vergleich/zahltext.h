#pragma once
// Count texts with "." as thousands separator, as the count fields show them.
#include <cstdint>
#include <string>
#include <string_view>

std::string ZahlFormatieren(int32_t wert);
int32_t ZahlLesen(std::string_view text);
