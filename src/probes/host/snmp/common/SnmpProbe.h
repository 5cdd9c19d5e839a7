#pragma once

#include "probes/framework/ProbeService.h"
#include "probes/host/snmp/common/SnmpAgent.h"

#include <climits>
#include <map>

/// What every SNMP probe keeps beside the server's address.
struct TSnmpSettings {
    CSecret community;
};

/// One of the six operators of a comparison; an index outside them never holds.
QStringList OperatorTexts();
QString OperatorText(int index);
bool ConditionHolds(int index, std::strong_ordering order);

/// The value that goes into the response-time field, which holds an int.
constexpr int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

/// A summary row of several lines of plain text.
TInfoRow InfoLines(const QString& label, const QStringList& lines);

/// The rows of a table by their index, each with the texts of the columns asked for, in their order.
using TTableRows = std::map<std::string, std::vector<std::string>>;
TTableRows ReadTable(CSnmpAgent& agent, const std::string& base, const std::vector<std::string>& columns);

/// Reads the community below "server", standing in the default for an empty one.
void ExchangeCommunity(CSettingsExchange& isp, CSecret& community);

/// The base of the SNMP probes: a poll asks the agent through a CSnmpAgent, and what goes wrong there ends it with
/// the reply code "ERR". The probe's own keys lie in the element "query".
template <typename TSettings>
class CSnmpProbe : public CProbeService<TSettings> {
public:
    static void InitPlugin() { StartSnmp(); }

protected:
    static constexpr int kRetries = 1;

    virtual void ExchangeQuery(CSettingsExchange& isp) = 0;

    /// The poll after the agent's address has been checked.
    virtual void Query(CSnmpAgent& agent, TPollOutcome& outcome) = 0;

    void ExchangeSettings(CSettingsExchange& isp) final {
        ExchangeCommunity(isp, this->m_settings.community);
        ExchangeQuery(isp);
    }

    void Check(const TPollLimits& limits, TPollOutcome& outcome) final {
        try {
            // The agent is given whole hundredths of a second.
            const auto timeout = limits.timeout / 10 * 10;
            CSnmpAgent agent({this->Host(), this->m_settings.community.Reveal(), timeout, kRetries});
            Query(agent, outcome);
        } catch (const TSnmpFailure& failure) {
            outcome = {failure.status, 0, "ERR", failure.message};
            this->SetResponseText(failure.message);
        }
    }

    static void Succeed(TPollOutcome& outcome, std::string message) {
        outcome.code = "OK";
        outcome.message = std::move(message);
    }

    static void Refuse(TPollOutcome& outcome, std::string message) {
        outcome.status = EXT_STATUS_FAILED;
        outcome.code = "ERR";
        outcome.message = std::move(message);
    }
};
