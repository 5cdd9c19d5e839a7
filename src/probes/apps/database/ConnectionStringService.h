#pragma once

#include "probes/apps/database/OdbcService.h"
#include "widgets/HelpLauncher.h"

struct TConnectionStringSettings {
    CSecret connection;
    TQuerySettings query;
    std::string port; ///< only kept
};

/// What tells the services of one connection string apart.
struct TConnectionStringProbe {
    const char* typeName;
    const char* defaultConnection; ///< for settings that have none
    int detectionPort;
    THelpTopic basicTopic;
    THelpTopic queryTopic;
};

/// A database server that the user reaches with a connection string of his own, and may ask a query of.
class CConnectionStringService : public COdbcService<TConnectionStringSettings> {
    Q_DECLARE_TR_FUNCTIONS(DatabaseProbes)

public:
    explicit CConnectionStringService(TConnectionStringProbe probe) : m_probe(std::move(probe)) {}

    std::vector<TInfoRow> GetServiceInfo() const override;

protected:
    void ExchangeSettings(CSettingsExchange& isp) override;

private:
    void AddPages(CSheet& sheet, TConnectionStringSettings& draft) override;
    std::string ConnectionString(const CDeadline& deadline) const override;
    std::vector<OdbcCheck> Checks() const override;
    const char* TypeName() const override { return m_probe.typeName; }
    int DetectionPort() const override { return m_probe.detectionPort; }

    TConnectionStringProbe m_probe;
};
