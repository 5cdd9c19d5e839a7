#pragma once

#include "probes/host/wmi/common/WmiConnection.h"

#include <array>

/// The types of raw performance counters, as Windows numbers them.
enum CounterType : uint32_t {
    PERF_COUNTER_RAWCOUNT = 0x00010000,
    PERF_COUNTER_LARGE_RAWCOUNT = 0x00010100,
    PERF_COUNTER_DELTA = 0x00400400,
    PERF_COUNTER_LARGE_DELTA = 0x00400500,
    PERF_SAMPLE_COUNTER = 0x00410400,
    PERF_AVERAGE_BULK = 0x40020500,
    PERF_COUNTER_QUEUELEN_TYPE = 0x00450400,
    PERF_COUNTER_100NS_QUEUELEN_TYPE = 0x00550500,
    PERF_COUNTER_COUNTER = 0x10410400,
    PERF_COUNTER_BULK_COUNT = 0x10410500,
    PERF_RAW_FRACTION = 0x20020400,
    PERF_COUNTER_TIMER = 0x20410500,
    PERF_100NSEC_TIMER = 0x20510500,
    PERF_PRECISION_100NS_TIMER = 0x20570500,
    PERF_SAMPLE_FRACTION = 0x20C20400,
    PERF_COUNTER_TIMER_INV = 0x21410500,
    PERF_100NSEC_TIMER_INV = 0x21510500,
    PERF_AVERAGE_TIMER = 0x30020400,
    PERF_ELAPSED_TIME = 0x30240500,
};

/// A counter whose divisor did not move between the samples has no value.
constexpr uint32_t kWmiCounterNotMoved = 0x800007D6;

/// One sample of a counter: its time stamps and frequencies, its value and its base.
struct TCounterSample {
    int64_t perfTime = 0;
    int64_t sys100ns = 0;
    int64_t objectTime = 0;
    int64_t perfFrequency = 0;
    int64_t sys100nsFrequency = 0;
    int64_t objectFrequency = 0;
    int64_t value = 0;
    int64_t base = 0;
};

/// Whether a counter of the type reads the property of its name followed by "_Base".
bool CounterHasBase(uint32_t type);

/// The counter's figure from two samples by the formula of its type; nullopt when the formula divides by 0.
std::optional<double> CookCounter(uint32_t type, const TCounterSample& previous, const TCounterSample& current);

/// The type of a counter property that the probes read; nullopt for one that we don't know. The host cannot be
/// asked: WS-Management does not hand out qualifiers.
std::optional<uint32_t> KnownCounterType(std::string_view className, std::string_view property);

/// Counters of instances of the raw performance classes, each cooked from its last two samples.
class CWmiCounterSet {
public:
    static constexpr int kMaxCounters = 64;

    explicit CWmiCounterSet(CWmiConnection& connection) : m_connection(connection) {}

    /// The counter's slot, or -1 when the set is full or the counter is unknown. An empty key value stands for
    /// the one instance of a singleton class.
    int AddCounter(std::string_view className, std::string_view keyProperty, std::string_view keyValue,
                   std::string_view property);

    /// Takes one sample of every counter, one query for each instance. False when an instance or a property cannot
    /// be read, with the cause as the last error.
    bool Refresh(const CDeadline& deadline);

    /// The cooked figure of a slot after two samples; nullopt before, or when it cannot be cooked (the last error
    /// then says why).
    std::optional<double> Value(int slot);

    uint32_t GetLastError() const { return m_lastError; }

private:
    struct TSlot {
        std::string className;
        std::string keyProperty;
        std::string keyValue;
        std::string property;
        uint32_t type = 0;
        std::optional<TCounterSample> previous;
        std::optional<TCounterSample> current;
    };

    CWmiConnection& m_connection;
    std::vector<TSlot> m_slots;
    uint32_t m_lastError = kWmiOk;
};
