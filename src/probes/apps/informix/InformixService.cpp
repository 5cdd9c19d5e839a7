#include "probes/apps/database/ConnectionStringService.h"

namespace {

/// Checks an Informix server through the ODBC driver that its connection string names.
class CInformixService : public CConnectionStringService {
    Q_DECLARE_TR_FUNCTIONS(InformixProbe)

public:
    static TProbeType Type() {
        return {.name = "Informix", .description = tr("Monitor Informix database server."), .detectable = true};
    }

    CInformixService()
        : CConnectionStringService(
              {.typeName = Type().name,
               .defaultConnection = "Provider=Ifxoledbc.2;password=;User ID=;Data Source=;Persist Security Info=true",
               .detectionPort = 1526,
               .basicTopic = THelpTopic{"svc_informix.htm#basic"},
               .queryTopic = THelpTopic{"svc_informix.htm#query"}}) {}
};

} // namespace

EXPORT_PROBE(CInformixService)
