#include "station/Areas.h"

void WireReports(CStationApp&) {}
