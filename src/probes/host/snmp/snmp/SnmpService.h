#pragma once

#include "probes/host/snmp/common/SnmpProbe.h"

struct TGenericSnmpSettings : TSnmpSettings {
    std::string oid;
    std::string namePath; ///< only shown
    bool compare = false;
    int operatorIndex = 0;
    std::string compareValue = "1000";
};

/// Reads any one object of an agent and, if asked, compares its value. Its leading number is the graphed value.
class CSnmpService : public CSnmpProbe<TGenericSnmpSettings> {
    Q_DECLARE_TR_FUNCTIONS(SnmpProbe)

public:
    static TProbeType Type() {
        return {.name = "SNMP",
                .description = tr("Query SNMP performance counter."),
                .valueName = tr("Performance"),
                .valueUnit = tr("counter")};
    }

    std::vector<TInfoRow> GetServiceInfo() const override;

    /// The identifier as it is asked for: with a leading dot and the instance ".0".
    static std::string RequestOid(const std::string& oid);

    /// Numbers when both texts are numbers, else the texts without regard to case.
    static std::strong_ordering CompareValues(std::string_view value, std::string_view compareValue);

private:
    void ExchangeQuery(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TGenericSnmpSettings& draft) override;
    void Query(CSnmpAgent& agent, TPollOutcome& outcome) override;
};
