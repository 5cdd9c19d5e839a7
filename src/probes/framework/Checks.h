#pragma once

#include "contract/ExtService.h"
#include "platform/Clock.h"

#include <QScopeGuard>

enum class PatternResult { Match, NoMatch, Error };

constexpr const char* kPatternMissedMessage = "Failed to match the pattern.";

/// Looks for a user's pattern in each line of a text. A pattern that does not compile, or whose search is
/// given up, makes the outcome a failure that says why.
PatternResult MatchPattern(std::string_view pattern, std::string_view text, TPollOutcome& outcome,
                           bool matchCase = false);

/// Makes the outcome EXT_STATUS_FAILED with that message, and keeps its code and time.
void Fail(TPollOutcome& outcome, std::string message);

/// Runs an exchange and makes its duration the response time, also when it throws.
auto Timed(TPollOutcome& outcome, const auto& exchange) {
    const CStopwatch watch;
    const QScopeGuard measure([&] { outcome.rtt = watch.ElapsedMs(); });
    return exchange();
}
