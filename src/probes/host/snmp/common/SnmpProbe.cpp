#include "probes/host/snmp/common/SnmpProbe.h"

#include "base/Text.h"

QStringList OperatorTexts() {
    return {QCoreApplication::translate("Snmp", "Equal to (==)"),
            QCoreApplication::translate("Snmp", "Not equal (!=)"),
            QCoreApplication::translate("Snmp", "Less than (<)"),
            QCoreApplication::translate("Snmp", "Less or equal to (<=)"),
            QCoreApplication::translate("Snmp", "Greater than (>)"),
            QCoreApplication::translate("Snmp", "Greater or equal to (>=)")};
}

QString OperatorText(int index) {
    return OperatorTexts().value(index);
}

bool ConditionHolds(int index, std::strong_ordering order) {
    switch (index) {
    case 0:
        return std::is_eq(order);
    case 1:
        return std::is_neq(order);
    case 2:
        return std::is_lt(order);
    case 3:
        return std::is_lteq(order);
    case 4:
        return std::is_gt(order);
    case 5:
        return std::is_gteq(order);
    default:
        return false;
    }
}

void ExchangeCommunity(CSettingsExchange& isp, CSecret& community) {
    isp.Secret("server", "community", community);
    if (isp.IsLoading() && community.IsEmpty())
        community = CSecret::FromPlain(DefaultCommunity());
}

TInfoRow InfoLines(const QString& label, const QStringList& lines) {
    std::vector<std::string> escaped;
    for (const QString& line : lines)
        escaped.push_back(InfoRow(label, line).value);
    return {InfoRow(label, "").label, Join(escaped, "<br>")};
}

TTableRows ReadTable(CSnmpAgent& agent, const std::string& base, const std::vector<std::string>& columns) {
    TTableRows rows;
    agent.Walk(base, [&](const TSnmpBinding& binding) {
        const std::string index = binding.RowIndex();
        const std::string column = binding.oid.substr(0, binding.oid.size() - index.size() - 1);
        const auto kept = std::ranges::find(columns, column);
        if (kept == columns.end())
            return;
        std::vector<std::string>& row = rows[index];
        row.resize(columns.size());
        row[kept - columns.begin()] = binding.value;
    });
    return rows;
}
