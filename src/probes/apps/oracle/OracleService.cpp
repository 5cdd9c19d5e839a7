#include "probes/apps/database/ConnectionString.h"
#include "probes/apps/database/ConnectionStringService.h"

#include <fmt/format.h>

namespace {

constexpr const char* kKeptPort = "3306";

/// Checks an Oracle server through the ODBC driver that its connection string names. Settings of the older
/// form, with TNS name, user and password apart, become a connection string.
class COracleService : public CConnectionStringService {
    Q_DECLARE_TR_FUNCTIONS(OracleProbe)

public:
    static TProbeType Type() {
        return {.name = "ORACLE", .description = tr("Monitor ORACLE server."), .detectable = true};
    }

    COracleService()
        : CConnectionStringService({.typeName = Type().name,
                                    .defaultConnection = "Provider=MSDAORA;Data Source=;User ID=;Password=;",
                                    .detectionPort = 1521,
                                    .basicTopic = THelpTopic{"svc_oracle.htm#basic"},
                                    .queryTopic = THelpTopic{"svc_oracle.htm#query"}}) {
        m_settings.port = kKeptPort;
    }

private:
    void ResetSettings() override {
        m_settings = {};
        m_settings.port = kKeptPort;
    }

    void ExchangeSettings(CSettingsExchange& isp) override {
        const bool older = isp.Has("oracle");
        CConnectionStringService::ExchangeSettings(isp);
        isp.Text("server", "port", m_settings.port);
        if (!older)
            return;
        if (isp.IsLoading()) {
            const CXmlNode& settings = isp.Element("oracle");
            // The older form kept the password in the clear.
            m_settings.connection = CSecret::FromPlain(fmt::format(
                "Provider=MSDAORA;Data Source={};User ID={};Password={};", AdoValue(settings.GetAttribute("tns")),
                AdoValue(settings.GetAttribute("uid")), AdoValue(settings.GetAttribute("pwd"))));
            isp.Element("conn");
        }
        isp.Remove("oracle");
    }
};

} // namespace

EXPORT_PROBE(COracleService)
