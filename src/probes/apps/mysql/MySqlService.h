#pragma once

#include "probes/apps/database/QueryRules.h"
#include "probes/apps/mysql/MySqlConnection.h"
#include "probes/framework/ProbeService.h"

struct TMySqlSettings {
    std::string port = "3306"; ///< only kept: the server is reached at its usual port
    std::string database;
    std::string login;
    CSecret password;
    TQuerySettings query;
    bool checkSpace = false;
    int spaceLimit = 0; ///< MB
};

/// Checks a MySQL or MariaDB server: logs in, selects the database and, if asked, compares the first row of a
/// query and adds up the size of the tables. Reply codes are "0", "ERR" and the error numbers of the server
/// and the client library.
class CMySqlService : public CProbeService<TMySqlSettings> {
    Q_DECLARE_TR_FUNCTIONS(MySqlProbe)

public:
    static TProbeType Type() {
        return {.name = "MySQL", .description = tr("Monitor MySQL server."), .detectable = true};
    }
    static void InitPlugin();
    static void UninitPlugin();

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TMySqlSettings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;
    bool Answers(std::chrono::milliseconds timeout) override;

    bool CheckQuery(CMySqlConnection& connection, TPollOutcome& outcome) const;
    bool CheckSpace(CMySqlConnection& connection, TPollOutcome& outcome) const;
};
