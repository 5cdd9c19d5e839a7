#include "TestPoll.h"

namespace {
TestPollScript currentScript;
}

void SetTestPollScript(TestPollScript script) {
    currentScript = std::move(script);
}

TPollOutcome RunTestPollScript(TTestPoll& poll) {
    return currentScript ? currentScript(poll) : TPollOutcome{EXT_STATUS_OK, 12, "200", "OK"};
}
