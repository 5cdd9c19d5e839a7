#pragma once

#include "probes/framework/ProbeService.h"
#include "probes/network/ldap/LdapConnection.h"

struct TLdapSettings {
    static constexpr int kDefaultPort = 389;

    int port = kDefaultPort;
    int version = 3; ///< only shown: the connection always asks for version 3
    bool anonymous = true;
    std::string userDn;
    CSecret password;
    std::string baseDn;
    std::string filter = "(objectclass=*)";
    int scope = 0; ///< 0 one level, 1 the subtree
    std::string compare;
};

/// Binds to a directory server and, if asked, searches it and compares the first entry with expected values.
class CLdapService : public CProbeService<TLdapSettings> {
    Q_DECLARE_TR_FUNCTIONS(LdapProbe)

public:
    static TProbeType Type() {
        return {.name = "LDAP",
                .description = tr("Monitor LDAP(Lightweight Directory Access Protocol) server."),
                .detectable = true};
    }
    static void InitPlugin();

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TLdapSettings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;
    bool Answers(std::chrono::milliseconds timeout) override;

    void CheckEntry(const std::optional<LdapEntry>& entry, TPollOutcome& outcome) const;
};
