#include "station/Areas.h"

void WireHtmlViews(CStationApp&) {}
