#include "probes/framework/Checks.h"

#include "base/Regex.h"

PatternResult MatchPattern(std::string_view pattern, std::string_view text, TPollOutcome& outcome, bool matchCase) {
    CRegex regex;
    const bool compiled = regex.Compile(pattern, {.caseless = !matchCase, .multiline = true});
    const TRegexMatch match = regex.Match(text);
    if (compiled && match.error.empty())
        return match ? PatternResult::Match : PatternResult::NoMatch;
    Fail(outcome, "REGEXP: " + (compiled ? match.error : regex.Error()));
    return PatternResult::Error;
}

void Fail(TPollOutcome& outcome, std::string message) {
    outcome.status = EXT_STATUS_FAILED;
    outcome.message = std::move(message);
}
