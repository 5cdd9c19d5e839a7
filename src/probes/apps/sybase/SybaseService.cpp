#include "probes/apps/database/ConnectionStringService.h"

namespace {

/// Checks a Sybase server through the ODBC driver that its connection string names.
class CSybaseService : public CConnectionStringService {
    Q_DECLARE_TR_FUNCTIONS(SybaseProbe)

public:
    static TProbeType Type() {
        return {.name = "Sybase", .description = tr("Monitor Sybase database server."), .detectable = true};
    }

    CSybaseService()
        : CConnectionStringService({.typeName = Type().name,
                                    .defaultConnection = "Provider=ASAProv;Data source=ASA 8.0 Sample",
                                    .detectionPort = 2638,
                                    .basicTopic = THelpTopic{"svc_sybase.htm#basic"},
                                    .queryTopic = THelpTopic{"svc_sybase.htm#query"}}) {}
};

} // namespace

EXPORT_PROBE(CSybaseService)
