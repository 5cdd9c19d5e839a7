#pragma once

#include "contract/ExtService.h"

enum class AlertDecision { None, Down, Up };

/// What one poll of one service gave.
struct CPollResult {
    int serviceId = -1;
    double pollTime = 0; ///< local time at which the poll began, as an OLE date
    int status = EXT_STATUS_NONE;
    int rtt = 0;
    std::string code;
    std::string message; ///< one line
    AlertDecision decision = AlertDecision::None;
};
