#include "station/Areas.h"

void WireSetup(CStationApp&) {}
