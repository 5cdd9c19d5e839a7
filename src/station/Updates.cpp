#include "station/Areas.h"

void WireUpdates(CStationApp&) {}
