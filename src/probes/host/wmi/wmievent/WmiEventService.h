#pragma once

#include "probes/host/wmi/common/WmiProbe.h"

#include <atomic>

/// The bits of the event types in the settings.
enum EventTypeBit {
    kEventError = 1,
    kEventWarning = 2,
    kEventInformation = 4,
    kEventSuccessAudit = 8,
    kEventFailureAudit = 16,
};

/// Which events count, or are ignored: sources (comma-separated, or "*"), type bits and a pattern on the text.
struct TEventCriteria {
    std::string sources;
    int types = 0;
    std::string match;
};

struct TWmiEventSettings : TWmiSettings {
    std::string logFile = "Application";
    TEventCriteria wanted = {"*", kEventError, ""};
    TEventCriteria ignored;
};

/// One event of the log, as the probe judges it.
struct TEventRecord {
    int64_t number = 0;
    int typeBit = 0;
    std::string source;
    std::string text;
};

/// The event types of the bits, in the order Information, Warning, Error, Success audit, Failure audit; with
/// separators each text is followed by "&nbsp;".
QString EventTypeText(int bits, bool separators);

/// Fails when a Windows host writes a chosen kind of event into one of its logs. The logon is kept from one poll to
/// the next, and each poll reads the events written since the last one that it saw, in their order, until one
/// counts or its time-out nears; the events before the first logon are never reported.
class CWmiEventService : public CProbeService<TWmiEventSettings> {
    Q_DECLARE_TR_FUNCTIONS(WmiEventProbe)

public:
    static TProbeType Type() {
        return {.name = "Windows Event",
                .description = tr("Monitor the Windows' Event using WMI."),
                .graphScale = 1,
                .valueName = tr("Event occurrence"),
                .valueUnit = tr("Occurrence")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;
    void SetEnabled(bool enabled) override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TWmiEventSettings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;

    /// The number of the newest event of the log, 0 for an empty one; nullopt when the host cannot say.
    std::optional<int64_t> NewestRecord(const CDeadline& deadline);

    /// The events numbered above `after` and up to `last`, oldest first; nullopt when the host cannot say.
    std::optional<std::vector<TEventRecord>> EventsBetween(int64_t after, int64_t last, const CDeadline& deadline);

    /// Whether the event counts; a bad pattern writes its cause into the message.
    bool Counts(const TEventRecord& event, TPollOutcome& outcome) const;

    void Disconnect();

    CWmiConnection m_connection;
    std::optional<int64_t> m_lastRecord;
    std::atomic<bool> m_reset{true};
};
