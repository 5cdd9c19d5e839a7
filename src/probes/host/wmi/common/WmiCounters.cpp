#include "probes/host/wmi/common/WmiCounters.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

namespace {

struct TKnownCounter {
    std::string_view className;
    std::string_view property;
    uint32_t type;
};

/// The counters that the probes read, with the types that their classes declare.
constexpr TKnownCounter kKnownCounters[] = {
    {"Win32_PerfRawData_PerfOS_Processor", "PercentProcessorTime", PERF_100NSEC_TIMER_INV},
    {"Win32_PerfRawData_PerfOS_Processor", "PercentIdleTime", PERF_100NSEC_TIMER},
    {"Win32_PerfRawData_PerfProc_Process", "PercentProcessorTime", PERF_100NSEC_TIMER},
    {"Win32_PerfRawData_PerfProc_Process", "WorkingSet", PERF_COUNTER_LARGE_RAWCOUNT},
    {"Win32_PerfRawData_PerfProc_Process", "PrivateBytes", PERF_COUNTER_LARGE_RAWCOUNT},
    {"Win32_PerfRawData_Tcpip_NetworkInterface", "BytesReceivedPerSec", PERF_COUNTER_BULK_COUNT},
    {"Win32_PerfRawData_Tcpip_NetworkInterface", "BytesSentPerSec", PERF_COUNTER_BULK_COUNT},
    {"Win32_PerfRawData_Tcpip_NetworkInterface", "BytesTotalPerSec", PERF_COUNTER_BULK_COUNT},
    {"Win32_PerfRawData_PerfOS_Memory", "PercentCommittedBytesInUse", PERF_RAW_FRACTION},
    {"Win32_PerfRawData_PerfOS_Memory", "CommitLimit", PERF_COUNTER_LARGE_RAWCOUNT},
    {"Win32_PerfRawData_PerfOS_Memory", "CommittedBytes", PERF_COUNTER_LARGE_RAWCOUNT},
    {"Win32_PerfRawData_PerfOS_Memory", "AvailableBytes", PERF_COUNTER_LARGE_RAWCOUNT},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(uint8_t(x)) == std::tolower(uint8_t(y));
           });
}

/// A counter's property as a number: unsigned 64-bit figures keep their bits.
std::optional<int64_t> ReadNumber(const CWmiObject& object, std::string_view name) {
    const std::optional<std::string> text = object.Get(name);
    if (!text)
        return std::nullopt;
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size())
        return std::nullopt;
    return static_cast<int64_t>(value);
}

} // namespace

bool CounterHasBase(uint32_t type) {
    return type == PERF_SAMPLE_COUNTER || type == PERF_AVERAGE_BULK || type == PERF_RAW_FRACTION ||
           type == PERF_SAMPLE_FRACTION || type == PERF_AVERAGE_TIMER;
}

std::optional<double> CookCounter(uint32_t type, const TCounterSample& previous, const TCounterSample& current) {
    const double n = double(current.value - previous.value);
    const double b = double(current.base - previous.base);
    const double t = double(current.perfTime - previous.perfTime);
    const double s = double(current.sys100ns - previous.sys100ns);
    const double f = double(current.perfFrequency);
    const auto over = [](double dividend, double divisor) -> std::optional<double> {
        if (divisor == 0)
            return std::nullopt;
        return dividend / divisor;
    };
    switch (type) {
    case PERF_COUNTER_DELTA:
    case PERF_COUNTER_LARGE_DELTA:
        return n;
    case PERF_SAMPLE_COUNTER:
    case PERF_AVERAGE_BULK:
        return over(n, b);
    case PERF_COUNTER_QUEUELEN_TYPE:
        return over(n, t);
    case PERF_COUNTER_100NS_QUEUELEN_TYPE:
        return over(n, s);
    case PERF_COUNTER_COUNTER:
    case PERF_COUNTER_BULK_COUNT:
        if (f == 0)
            return std::nullopt;
        return over(n, t / f);
    case PERF_RAW_FRACTION:
        return over(100 * double(current.value), double(current.base));
    case PERF_COUNTER_TIMER:
        return over(100 * n, t);
    case PERF_100NSEC_TIMER:
    case PERF_PRECISION_100NS_TIMER:
        return over(100 * n, s);
    case PERF_SAMPLE_FRACTION:
        return over(100 * n, b);
    case PERF_COUNTER_TIMER_INV:
        if (t == 0)
            return std::nullopt;
        return (1 - n / t) * 100;
    case PERF_100NSEC_TIMER_INV:
        if (s == 0)
            return std::nullopt;
        return (1 - n / s) * 100;
    case PERF_AVERAGE_TIMER:
        if (b <= 0 || f == 0)
            return std::nullopt;
        return n / f / b;
    case PERF_ELAPSED_TIME:
        return over(double(current.objectTime - current.value), double(current.objectFrequency));
    default:
        return (double(previous.value) + double(current.value)) / 2;
    }
}

std::optional<uint32_t> KnownCounterType(std::string_view className, std::string_view property) {
    for (const TKnownCounter& counter : kKnownCounters)
        if (EqualNoCase(counter.className, className) && EqualNoCase(counter.property, property))
            return counter.type;
    return std::nullopt;
}

int CWmiCounterSet::AddCounter(std::string_view className, std::string_view keyProperty, std::string_view keyValue,
                               std::string_view property) {
    if (m_slots.size() >= kMaxCounters)
        return -1;
    const std::optional<uint32_t> type = KnownCounterType(className, property);
    if (!type) {
        m_lastError = kWmiNotFound;
        return -1;
    }
    m_slots.push_back({std::string(className), std::string(keyProperty), std::string(keyValue), std::string(property),
                       *type, std::nullopt, std::nullopt});
    return int(m_slots.size()) - 1;
}

bool CWmiCounterSet::Refresh(const CDeadline& deadline) {
    // One query for each instance, however many of its counters are in the set.
    std::map<std::string, std::optional<CWmiObject>> instances;
    std::vector<TCounterSample> samples;
    for (const TSlot& slot : m_slots) {
        const std::string wql = slot.keyValue.empty() ? fmt::format("SELECT * FROM {}", slot.className)
                                                      : fmt::format("SELECT * FROM {} WHERE {} = {}", slot.className,
                                                                    slot.keyProperty, WqlString(slot.keyValue));
        auto found = instances.find(wql);
        if (found == instances.end()) {
            std::optional<CWmiObject> instance;
            if (!m_connection.ExecQuery(
                    wql,
                    [&](const CWmiObject& object) {
                        instance = object;
                        return false;
                    },
                    deadline)) {
                m_lastError = m_connection.GetLastError();
                return false;
            }
            found = instances.emplace(wql, std::move(instance)).first;
        }
        // A vanished instance, or a property that it lacks, is no sample.
        if (!found->second) {
            m_lastError = kWmiNotFound;
            return false;
        }
        const CWmiObject& object = *found->second;
        const auto read = [&](std::string_view name) { return ReadNumber(object, name); };
        const std::optional<int64_t> value = read(slot.property);
        const std::optional<int64_t> base =
            CounterHasBase(slot.type) ? read(slot.property + "_Base") : std::optional<int64_t>(0);
        if (!value || !base) {
            m_lastError = kWmiNotFound;
            return false;
        }
        samples.push_back({read("Timestamp_PerfTime").value_or(0), read("Timestamp_Sys100NS").value_or(0),
                           read("Timestamp_Object").value_or(0), read("Frequency_PerfTime").value_or(0),
                           read("Frequency_Sys100NS").value_or(0), read("Frequency_Object").value_or(0), *value,
                           *base});
    }
    for (size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i].previous = std::exchange(m_slots[i].current, samples[i]);
    }
    m_lastError = kWmiOk;
    return true;
}

std::optional<double> CWmiCounterSet::Value(int slot) {
    if (slot < 0 || size_t(slot) >= m_slots.size() || !m_slots[slot].previous) {
        m_lastError = kWmiNotFound;
        return std::nullopt;
    }
    const TSlot& counter = m_slots[slot];
    const std::optional<double> value = CookCounter(counter.type, *counter.previous, *counter.current);
    if (!value)
        m_lastError = kWmiCounterNotMoved;
    return value;
}
