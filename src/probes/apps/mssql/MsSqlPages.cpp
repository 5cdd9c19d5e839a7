#include "probes/apps/database/DatabasePages.h"
#include "probes/apps/mssql/MsSqlService.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kMaxLength = 64;
constexpr int kMaxLogSpace = 99;
constexpr int kMaxDatabaseSpace = 99999999;

class CPageMsSqlBasic : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(MsSqlProbe)

public:
    CPageMsSqlBasic(const std::string& host, TMsSqlSettings& settings)
        : CProbePage(tr("General"), THelpTopic{"svc_mssql.htm#basic"}) {
        AddGroup(tr("Connection"),
                 tr("Enter the database and the SQL Server login. The data source may name the server as host, "
                    "host,port or host\\instance; when it is empty, the IP address is used."));
        AddRow(tr("IP Address :"), MakeHostField(host));
        AddRow(tr("Data Source :"), BindText("dataSource", settings.dataSource, kMaxLength));
        m_catalog = AddRow(tr("Database :"), BindText("catalog", settings.catalog, kMaxLength));
        m_login = AddRow(tr("Login ID :"), BindText("login", settings.login, kMaxLength));
        AddRow(tr("Password :"), BindSecret("password", settings.password, kMaxLength));
        AddRow(MakeClientConfigurationButton());
    }

    bool OnApply() override {
        if (m_catalog->text().isEmpty())
            return Refuse(tr("Please enter the valid Database name."), m_catalog);
        if (m_login->text().isEmpty())
            return Refuse(tr("Please enter the valid Login ID."), m_login);
        return true;
    }

private:
    QLineEdit* m_catalog;
    QLineEdit* m_login;
};

class CPageMsSqlFile : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(MsSqlProbe)

public:
    explicit CPageMsSqlFile(TMsSqlSettings& settings) : CProbePage(tr("Database"), THelpTopic{"svc_mssql.htm#search"}) {
        AddGroup(tr("Transaction log"), tr("Fails at once when the log of the database is filled to this percentage "
                                           "or more."));
        auto* log = AddRow(BindCheck("checkLogSpace", tr("Monitor transaction log space"), settings.checkLogSpace));
        EnableWith(log,
                   {AddRow(tr("Limit (%) :"), BindNumber("logSpaceLimit", settings.logSpaceLimit, 1, kMaxLogSpace))});

        AddGroup(tr("Database size"), tr("Fails at once when the database has grown to this size or more."));
        auto* size = AddRow(BindCheck("checkDatabaseSpace", tr("Monitor database space"), settings.checkDatabaseSpace));
        EnableWith(size, {AddRow(tr("Limit (MB) :"),
                                 BindNumber("databaseSpaceLimit", settings.databaseSpaceLimit, 1, kMaxDatabaseSpace))});
    }
};

} // namespace

void CMsSqlService::AddPages(CSheet& sheet, TMsSqlSettings& draft) {
    sheet.AddPage<CPageMsSqlBasic>(Host(), draft);
    sheet.AddPage<CQueryPage>(draft.query, THelpTopic{"svc_mssql.htm#query"});
    sheet.AddPage<CPageMsSqlFile>(draft);
}
