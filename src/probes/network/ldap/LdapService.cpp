#include "probes/network/ldap/LdapService.h"

#include "base/Tokenizer.h"
#include "probes/framework/Checks.h"

#include <ldap.h>

EXPORT_PROBE(CLdapService)

// libldap sets itself up at its first call, and not safely from several threads.
void CLdapService::InitPlugin() {
    int version = 0;
    ldap_get_option(nullptr, LDAP_OPT_PROTOCOL_VERSION, &version);
}

void CLdapService::ExchangeSettings(CSettingsExchange& isp) {
    isp.Number("server", "port", m_settings.port);
    if (m_settings.port == 0)
        m_settings.port = TLdapSettings::kDefaultPort;
    isp.Number("ldap", "ver", m_settings.version);
    isp.TrueFalse("ldap", "anonymous", m_settings.anonymous);
    isp.Text("ldap", "userdn", m_settings.userDn);
    isp.Secret("ldap", "pwd", m_settings.password);
    isp.Text("search", "basedn", m_settings.baseDn);
    isp.Text("search", "filter", m_settings.filter);
    isp.Number("search", "scope", m_settings.scope);
    isp.Text("search", "compare", m_settings.compare);
}

std::vector<TInfoRow> CLdapService::GetServiceInfo() const {
    const std::string login = fmt::format("DN={}, PWD={}", m_settings.userDn, m_settings.password.Masked());
    return {HostRow(), InfoRow(tr("LDAP Version"), fmt::format("LDAPv{}", m_settings.version)),
            InfoRow(tr("LDAP Authentication"), m_settings.anonymous ? tr("Anonymous bind") : ToQString(login))};
}

void CLdapService::Check(const TPollLimits& limits, TPollOutcome& outcome) {
    SetResponseText({});
    try {
        Timed(outcome, [&] {
            CLdapConnection connection(Host(), m_settings.port, limits.timeout);
            if (m_settings.anonymous)
                connection.Bind({}, {});
            else
                connection.Bind(m_settings.userDn, m_settings.password.Reveal());
            if (!m_settings.baseDn.empty())
                CheckEntry(connection.Search(m_settings.baseDn, m_settings.scope != 0, m_settings.filter), outcome);
        });
        outcome.code = "0x00";
        ExceedsThreshold(limits, outcome);
    } catch (const TLdapError& error) {
        outcome = {error.IsNoAnswer() ? EXT_STATUS_ERROR : EXT_STATUS_FAILED, outcome.rtt,
                   fmt::format("0x{:02X}", error.code), error.Text().toStdString()};
    }
}

void CLdapService::CheckEntry(const std::optional<LdapEntry>& entry, TPollOutcome& outcome) const {
    if (!entry)
        return Fail(outcome, Fill(tr("No result for searching directory DN=%1."), m_settings.baseDn).toStdString());

    CTokenizer items(m_settings.compare, ", ");
    while (const auto item = items.NextToken(CTokenizer::Quotes::KeepTogether)) {
        const size_t end = std::min(item->find_first_of("= "), item->size());
        const std::string_view name = item->substr(0, end);
        const std::string_view expected = Trim(item->substr(end), "= ");
        const auto found = entry->find(name);
        if (expected.empty() || found == entry->end() || EqualsNoCase(found->second, expected))
            continue;
        const QString text = tr(
            "The value of attribute '%1' of the first entry matched is different from the value specified(%2 <> %3).");
        return Fail(outcome, Fill(text, name, expected, found->second).toStdString());
    }
}

bool CLdapService::Answers(std::chrono::milliseconds timeout) {
    try {
        const CLdapConnection connection(Host(), m_settings.port, timeout);
        return true;
    } catch (const TLdapError&) {
        return false;
    }
}
