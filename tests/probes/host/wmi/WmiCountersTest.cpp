#include "probes/host/wmi/common/WmiCounters.h"

#include <gmock/gmock.h>

namespace {

struct TCookCase {
    uint32_t type;
    std::optional<double> value;
};

TEST(WmiCounters, CookTwoSamplesByTheirType) {
    // 0.2 s apart: 2,000,000 ticks of 100 ns, 2,000,000 of a 10 MHz clock; the value rose by 500,000, the base by 4.
    const TCounterSample previous{.perfTime = 1000000,
                                  .sys100ns = 30000000,
                                  .objectTime = 0,
                                  .perfFrequency = 10000000,
                                  .sys100nsFrequency = 10000000,
                                  .objectFrequency = 0,
                                  .value = 1500000,
                                  .base = 6};
    const TCounterSample current{.perfTime = 3000000,
                                 .sys100ns = 32000000,
                                 .objectTime = 90000000,
                                 .perfFrequency = 10000000,
                                 .sys100nsFrequency = 10000000,
                                 .objectFrequency = 10000000,
                                 .value = 2000000,
                                 .base = 10};
    const TCookCase cases[] = {
        {PERF_COUNTER_RAWCOUNT, 1750000},
        {PERF_COUNTER_LARGE_RAWCOUNT, 1750000},
        {0x12345678, 1750000}, // a type that we don't know is a raw count
        {PERF_COUNTER_DELTA, 500000},
        {PERF_COUNTER_LARGE_DELTA, 500000},
        {PERF_SAMPLE_COUNTER, 125000},
        {PERF_AVERAGE_BULK, 125000},
        {PERF_COUNTER_QUEUELEN_TYPE, 0.25},
        {PERF_COUNTER_100NS_QUEUELEN_TYPE, 0.25},
        {PERF_COUNTER_COUNTER, 2500000},
        {PERF_COUNTER_BULK_COUNT, 2500000},
        {PERF_RAW_FRACTION, 20000000},
        {PERF_COUNTER_TIMER, 25},
        {PERF_100NSEC_TIMER, 25},
        {PERF_PRECISION_100NS_TIMER, 25},
        {PERF_SAMPLE_FRACTION, 12500000},
        {PERF_COUNTER_TIMER_INV, 75},
        {PERF_100NSEC_TIMER_INV, 75},
        {PERF_AVERAGE_TIMER, 0.0125},
        {PERF_ELAPSED_TIME, 8.8},
    };
    for (const TCookCase& test : cases) {
        const std::optional<double> value = CookCounter(test.type, previous, current);
        ASSERT_TRUE(value) << std::hex << test.type;
        EXPECT_DOUBLE_EQ(*value, *test.value) << std::hex << test.type;
    }
}

TEST(WmiCounters, HaveNoValueWhenTheirDivisorDidNotMove) {
    const TCounterSample sample{.perfTime = 1000, .sys100ns = 1000, .perfFrequency = 10000000, .value = 7, .base = 0};
    for (const uint32_t type : {PERF_SAMPLE_COUNTER, PERF_SAMPLE_FRACTION, PERF_AVERAGE_TIMER, PERF_RAW_FRACTION,
                                PERF_COUNTER_TIMER, PERF_100NSEC_TIMER, PERF_100NSEC_TIMER_INV, PERF_COUNTER_BULK_COUNT,
                                PERF_COUNTER_QUEUELEN_TYPE, PERF_ELAPSED_TIME})
        EXPECT_EQ(CookCounter(type, sample, sample), std::nullopt) << std::hex << type;
    EXPECT_EQ(CookCounter(PERF_COUNTER_LARGE_RAWCOUNT, sample, sample), 7);
}

TEST(WmiCounters, RefuseAFullSetAndAnUnknownCounter) {
    CWmiConnection connection;
    CWmiCounterSet counters(connection);
    EXPECT_EQ(counters.AddCounter("Win32_PerfRawData_PerfOS_Memory", {}, {}, "Nonsense"), -1);
    EXPECT_EQ(counters.GetLastError(), kWmiNotFound);
    for (int i = 0; i < CWmiCounterSet::kMaxCounters; ++i)
        EXPECT_EQ(counters.AddCounter("win32_perfrawdata_perfos_memory", {}, {}, "commitlimit"), i);
    EXPECT_EQ(counters.AddCounter("Win32_PerfRawData_PerfOS_Memory", {}, {}, "CommitLimit"), -1);
    // Without a connection nothing is sampled, and no slot has a value.
    EXPECT_FALSE(counters.Refresh(CDeadline(std::chrono::seconds(1))));
    EXPECT_EQ(counters.Value(0), std::nullopt);
}

} // namespace
