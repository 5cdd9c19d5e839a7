#pragma once

#include "contract/ExtService.h"

#include <functional>

/// The type name of the plug-in whose polls a test scripts.
constexpr const char* kTestProbe = "TEST";

struct TTestPoll {
    std::string host;
    TPollLimits limits;

    /// A setting of the service. A script that changes it makes the probe report modified settings.
    std::string memo;
};

/// Runs on the poll workers, several at once.
using TestPollScript = std::function<TPollOutcome(TTestPoll&)>;

/// Set while nothing polls. Without a script each poll succeeds at once.
void SetTestPollScript(TestPollScript script);
TPollOutcome RunTestPollScript(TTestPoll& poll);
