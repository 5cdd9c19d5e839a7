#include "probes/network/dns/DnsService.h"

#include "base/Text.h"
#include "base/Tokenizer.h"
#include "platform/Errors.h"
#include "probes/framework/Checks.h"

namespace {

constexpr const char* kDefaultName = "www.example.com";

/// 0, or the error number. A server whose name does not resolve is a failed query like any other.
int Query(const std::string& host, const std::string& name, DnsType type, std::chrono::milliseconds timeout) {
    const CDeadline deadline(timeout);
    std::optional<TAddress> server;
    try {
        server = ResolveHost(host, deadline);
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorAborted)
            throw;
        return error.Code();
    }
    return CDnsQuery(server).Query(name, type, deadline).error;
}

} // namespace

EXPORT_PROBE(CDnsService)

std::vector<std::string> TDnsSettings::Names(std::string_view list) {
    return CTokenizer(list, "; ").RemainingTokens(CTokenizer::Quotes::KeepTogether);
}

void CDnsService::ExchangeSettings(CSettingsExchange& isp) {
    isp.Text("dnsa", "list", m_settings.addressNames);
    isp.Text("mailhost", "list", m_settings.mailNames);
}

std::vector<TInfoRow> CDnsService::GetServiceInfo() const {
    return {HostRow(), InfoRow(tr("Query A Record"), m_settings.addressNames),
            InfoRow(tr("Query MX Record"), m_settings.mailNames)};
}

void CDnsService::Check(const TPollLimits& limits, TPollOutcome& outcome) {
    SetResponseText({});
    outcome.code = "0";
    Timed(outcome, [&] {
        QueryAll(m_settings.addressNames, DnsType::Address, tr("Failed to query A Record of %1: %2"), limits, outcome);
        QueryAll(m_settings.mailNames, DnsType::Mail, tr("Failed to query MX Record of %1: %2"), limits, outcome);
        if (!TDnsSettings::Names(m_settings.addressNames).empty() || !TDnsSettings::Names(m_settings.mailNames).empty())
            return;
        if (const int error = Query(Host(), kDefaultName, DnsType::Address, limits.timeout))
            outcome = {EXT_STATUS_FAILED, 0, std::to_string(error), ErrorText(error)};
    });
}

void CDnsService::QueryAll(std::string_view list, DnsType type, const QString& failure, const TPollLimits& limits,
                           TPollOutcome& outcome) {
    for (const std::string& name : TDnsSettings::Names(list)) {
        if (const int error = Query(Host(), name, type, limits.timeout)) {
            outcome = {EXT_STATUS_FAILED, 0, std::to_string(error),
                       Fill(failure, name, ErrorText(error)).toStdString()};
            return SetResponseText(outcome.message);
        }
    }
}

bool CDnsService::Answers(std::chrono::milliseconds timeout) {
    return Query(Host(), kDefaultName, DnsType::Address, timeout) == 0;
}
