#pragma once

#include "platform/StopSignal.h"
#include "updater/list/UpdateList.h"

class CUpdateConfig;

struct TUpdateCheck {
    enum class Outcome {
        Listed,
        NoAddress,
        Unreachable,
        NoInformation, ///< an answer that is no list at all
        Invalid,       ///< a list that is too long, not signed with our key, or faulty
    };

    Outcome outcome;
    int error; ///< 0 with a list
    std::string reason;
    std::optional<CUpdateList> list;
};

/// Asks the update server. Nothing of a list is looked at before its signature has been verified.
TUpdateCheck CheckForUpdate(const CUpdateConfig& config, const CStopSignal& stop);

/// The page that says what an update brings; empty when it cannot be had.
std::string FetchSummary(const std::string& address, const CStopSignal& stop);
