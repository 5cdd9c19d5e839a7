#pragma once

#include "probes/apps/database/OdbcService.h"

struct TMsSqlSettings {
    std::string dataSource; ///< a server name, "host,port" or "host\instance"; empty: the host
    std::string catalog;
    std::string login;
    CSecret password;
    TQuerySettings query;
    bool checkLogSpace = false;
    int logSpaceLimit = 80; ///< percent
    bool checkDatabaseSpace = false;
    int databaseSpaceLimit = 0; ///< MB
};

/// Checks a SQL Server through FreeTDS and, if asked, how full the transaction log of its database is and how
/// large the database has grown.
class CMsSqlService : public COdbcService<TMsSqlSettings> {
    Q_DECLARE_TR_FUNCTIONS(MsSqlProbe)

public:
    static TProbeType Type() {
        return {.name = "MSSQL", .description = tr("Monitor Microsoft SQL server."), .detectable = true};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TMsSqlSettings& draft) override;
    std::string ConnectionString(const CDeadline& deadline) const override;
    std::vector<OdbcCheck> Checks() const override;
    const char* TypeName() const override { return Type().name; }
    int DetectionPort() const override { return 1433; }
    bool Answers(std::chrono::milliseconds timeout) override;

    bool CheckLogSpace(COdbcConnection& connection, TPollOutcome& outcome) const;
    bool CheckDatabaseSpace(COdbcConnection& connection, TPollOutcome& outcome) const;
};
