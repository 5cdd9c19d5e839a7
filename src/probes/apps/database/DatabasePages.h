#pragma once

#include "probes/apps/database/QueryRules.h"
#include "probes/framework/ConfigSheet.h"

class CSecret;
class QPushButton;

/// The statement that every poll runs, and the values its first row must hold.
class CQueryPage : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(DatabaseProbes)

public:
    CQueryPage(TQuerySettings& query, THelpTopic topic);
};

/// The server and the connection string, which is a secret.
class CConnectionStringPage : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(DatabaseProbes)

public:
    CConnectionStringPage(const std::string& host, CSecret& connection, THelpTopic topic);

    bool OnApply() override;

private:
    QLineEdit* m_connection;
};

/// Opens the help on setting up ODBC drivers and data sources.
QPushButton* MakeClientConfigurationButton();
