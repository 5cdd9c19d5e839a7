#pragma once

#include "probes/framework/ProbeService.h"
#include "probes/host/wmi/common/WmiCounters.h"

#include <climits>

/// What every WMI probe keeps beside the server's address: the logon. An empty account logs on with the
/// station's own Kerberos ticket.
struct TWmiSettings {
    std::string account;
    CSecret password;
};

/// Reads and writes the logon in the element "wmi", which an older text may lack.
void ExchangeLogon(CSettingsExchange& isp, TWmiSettings& settings);

/// The logon at a host as a connection takes it. Throws a CSystemError when the password cannot be unsealed.
TWmiLogon MakeLogon(const std::string& host, const TWmiSettings& settings);

/// A status code as the probes show it: "0x" and upper-case hex digits.
std::string WmiCode(uint32_t code);

/// Samples the counters of the set twice, 200 ms apart. False, after failing the poll with status 2 and the cause,
/// when a sample cannot be taken.
bool SampleCountersTwice(CWmiCounterSet& counters, const CDeadline& deadline, TPollOutcome& outcome);

/// A summary row of several lines of plain text.
TInfoRow WmiInfoLines(const QString& label, const QStringList& lines);

/// The first instance that a query finds, or nullopt when it finds none. False, after failing the poll with status
/// 2 and the cause, when the host cannot answer it.
bool ReadFirst(CWmiConnection& connection, const std::string& wql, const CDeadline& deadline,
               std::optional<CWmiObject>& found, TPollOutcome& outcome);

/// A property that holds an unsigned number; nullopt when it is null, missing or no number.
std::optional<int64_t> NumberProperty(const CWmiObject& object, std::string_view name);

/// Ends a poll with the status, the code and its text.
void FailPoll(TPollOutcome& outcome, int status, uint32_t code);

/// The figure that goes into the response-time field: cut toward zero, a negative one becoming 0.
constexpr int CounterFigure(double value) {
    if (!(value > 0))
        return 0;
    return value >= double(INT_MAX) ? INT_MAX : static_cast<int>(value);
}

/// The base of the WMI probes: a poll logs on at the host, within the poll's time-out, and a failed logon ends it
/// with status 4 and the host's status code. The probe's own keys lie in an element of its own.
template <typename TSettings>
class CWmiProbe : public CProbeService<TSettings> {
protected:
    virtual void ExchangeProbe(CSettingsExchange& isp) = 0;

    /// The poll once the host has taken the logon.
    virtual void Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) = 0;

    void ExchangeSettings(CSettingsExchange& isp) final {
        ExchangeLogon(isp, this->m_settings);
        ExchangeProbe(isp);
    }

    void Check(const TPollLimits& limits, TPollOutcome& outcome) final {
        const CDeadline deadline(limits.timeout);
        CWmiConnection connection;
        if (!connection.Connect(MakeLogon(this->Host(), this->m_settings), deadline))
            return FailPoll(outcome, EXT_STATUS_ERROR, connection.GetLastError());
        Measure(connection, deadline, outcome);
    }

    static void Succeed(TPollOutcome& outcome, const QString& message) {
        outcome.code = "OK";
        outcome.message = message.toStdString();
    }

    static void Refuse(TPollOutcome& outcome, const QString& message) {
        outcome.status = EXT_STATUS_FAILED;
        outcome.code = "ERR";
        outcome.message = message.toStdString();
    }
};
