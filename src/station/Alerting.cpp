#include "station/Areas.h"

void WireAlerting(CStationApp&) {}
