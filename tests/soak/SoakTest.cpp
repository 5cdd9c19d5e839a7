#include "soak/fixture/Soak.h"

#include <gmock/gmock.h>

namespace {

using testing::Gt;

// The soak of bench/, short: one midnight, and a few dozen cycles.
TEST(Soak, KeepsEveryPollAndAlertAndStaysFlat) {
    const TSoakFigures figures = RunSoak({.services = 300, .cycles = 30, .start = "2026-03-02T23:45:00"});
    EXPECT_THAT(figures.faults, testing::IsEmpty());
    EXPECT_EQ(figures.days, 2);
    EXPECT_THAT(figures.polls, Gt(300 * 29));
    EXPECT_THAT(figures.alerts, Gt(0));
    EXPECT_EQ(figures.replaced, 30);
    EXPECT_EQ(figures.serversReplaced, 3);
}

} // namespace
