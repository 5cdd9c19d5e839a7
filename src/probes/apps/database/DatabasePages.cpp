#include "probes/apps/database/DatabasePages.h"

#include "widgets/HelpLauncher.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kMaxConnectionLength = 1024;
constexpr int kMaxQueryLength = 4096;
constexpr int kMaxCompareLength = 1024;
} // namespace

CQueryPage::CQueryPage(TQuerySettings& query, THelpTopic topic) : CProbePage(tr("Query"), std::move(topic)) {
    AddGroup(tr("SQL statement"), tr("The first row must hold the expected values, separated by commas or blanks. A "
                                     "statement that writes is never run."));
    auto* check = AddRow(BindCheck("queryCheck", tr("Execute SQL statement"), query.check));
    EnableWith(check, {AddRow(tr("SQL statement :"), BindText("query", query.text, kMaxQueryLength)),
                       AddRow(tr("Compare result :"), BindText("compare", query.compare, kMaxCompareLength))});
}

CConnectionStringPage::CConnectionStringPage(const std::string& host, CSecret& connection, THelpTopic topic)
    : CProbePage(tr("General"), std::move(topic)) {
    AddGroup(tr("Connection"),
             tr("Enter the ODBC connection string, such as DSN=name;UID=user;PWD=password; It is kept sealed and "
                "never shown."));
    AddRow(tr("IP Address :"), MakeHostField(host));
    m_connection = AddRow(tr("Connection string :"), BindSecret("connection", connection, kMaxConnectionLength));
    AddRow(MakeClientConfigurationButton());
}

bool CConnectionStringPage::OnApply() {
    if (m_connection->text().isEmpty())
        return Refuse(tr("Connection string is required."), m_connection);
    return true;
}

QPushButton* MakeClientConfigurationButton() {
    auto* button =
        MakeButton("clientConfiguration", QCoreApplication::translate("DatabaseProbes", "Client configuration..."),
                   [] { CHelpLauncher::ShowTopic(THelpTopic{"svc_odbc.htm"}); });
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}
