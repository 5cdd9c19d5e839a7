#include "core/model/AlertState.h"

#include <gtest/gtest.h>

namespace {

/// One character for each poll, ten minutes apart: its status, and in the answer "D", "U" or "." for no alert.
std::string Alerts(const TAlertRules& rules, std::string_view statuses, std::time_t secondsApart = 600) {
    CAlertState state;
    std::time_t now = 1'772'000'000;
    std::string alerts;
    for (const char status : statuses) {
        state.Record(status - '0');
        alerts += ".DU"[static_cast<int>(state.Decide(status - '0', rules, now += secondsApart))];
    }
    return alerts;
}

TEST(AlertState, AppliesTheRules) {
    constexpr int kEvery = kAlertOnEveryFailure, kRecent = kAlertOnRecentFailures, kRow = kAlertOnFailSequence,
                  kUp = kAlertOnRecovery;
    const struct {
        const char* what;
        TAlertRules rules;
        const char* statuses;
        const char* alerts;
    } cases[] = {
        {"every kind of failure", {kEvery}, "12341", ".DDD."},
        {"one recovery after an alert, none without", {kEvery | kUp}, "114411", "..DDU."},
        {"no recovery from failures that did not alert", {kRow | kUp, 0, 0, 3}, "441", "..."},
        {"a change alerts without any rule", {0}, "455", ".DD"},
        {"a change alerts within the interval", {kEvery | kUp, 0, 0, 0, kAlertOnlyOnce}, "4451", "D.DU"},
        {"only once means once in a run", {kEvery | kUp, 0, 0, 0, kAlertOnlyOnce}, "44141", "D.U.."},
        {"the interval must have passed", {kEvery, 0, 0, 0, 30}, "444444", "D...D."},
        {"a success breaks the row", {kRow, 0, 0, 3}, "441444", ".....D"},
        {"the row starts again", {kRow, 0, 0, 2}, "44444", ".D.D."},
        {"a row that is held back starts again too", {kRow, 0, 0, 2, 25}, "444444", ".D...D"},
        {"two rules give one alert", {kEvery | kRow, 0, 0, 2}, "444", "DDD"},
        {"3 of 5", {kRecent, 5, 3}, "4141441", "....D.."},
        {"old failures leave the window", {kRecent, 3, 2}, "41141144", ".......D"},
        {"a history that is held back is cleared too", {kRecent, 5, 3, 0, 35}, "444444444", "..D.....D"},
        {"more failures than polls", {kRecent, 2, 3}, "44444", "....."},
        {"the widest window", {kRecent, 32, 2}, "41111111111111111111111111111114", "...............................D"},
    };
    for (const auto& [what, rules, statuses, alerts] : cases)
        EXPECT_EQ(Alerts(rules, statuses), alerts) << what;
    EXPECT_EQ(Alerts({kEvery}, "44", 0), "D.") << "not twice in one second";
}

} // namespace
