#include "station/Areas.h"

void WireConsoles(CStationApp&) {}
