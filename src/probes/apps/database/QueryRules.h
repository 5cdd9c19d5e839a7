#pragma once

#include "contract/ExtService.h"
#include "probes/framework/SettingsExchange.h"

#include <QCoreApplication>

#include <string>
#include <string_view>
#include <vector>

/// The statement that a database service runs at each poll, and the values that the first row must hold.
struct TQuerySettings {
    bool check = false;
    std::string text;
    std::string compare;

    /// The element "query": "check" ("true" or "false"), "text" and "compare".
    void Exchange(CSettingsExchange& isp);
};

/// Whether a statement may run at every poll: it contains SELECT, and none of the statements in it begins
/// with a keyword that writes, such as UPDATE, even when a sub-select follows.
bool IsReadingStatement(std::string_view query);

/// The expected values of the first row, split at commas and blanks; a value in double quotes may hold both.
std::vector<std::string> ExpectedValues(std::string_view compare);

/// "ON" or "OFF", then the detail on a line of its own when there is one. The detail is plain text.
TInfoRow StateRow(const QString& label, bool on, std::string_view detail = {});

/// The texts that every database probe uses.
struct TDatabaseTexts {
    Q_DECLARE_TR_FUNCTIONS(DatabaseProbes)

public:
    static QString NotSelect() { return tr("It is not a SQL SELECT statement. Do not execute query."); }
    static QString NoMatch() { return tr("No match occurs in the result string."); }
    static QString DatabaseSpace() { return tr("The value of database space used was over the threshold value."); }
    static QString On() { return tr("ON"); }
    static QString Off() { return tr("OFF"); }
};
