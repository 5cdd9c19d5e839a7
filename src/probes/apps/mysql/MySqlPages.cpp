#include "probes/apps/database/DatabasePages.h"
#include "probes/apps/mysql/MySqlService.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

constexpr int kMaxDatabaseLength = 128;
constexpr int kMaxLoginLength = 64;
constexpr int kMaxSpaceLimit = 99999999;

class CPageConnection : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(MySqlProbe)

public:
    CPageConnection(const std::string& host, TMySqlSettings& settings)
        : CProbePage(tr("General"), THelpTopic{"svc_mysql.htm#basic"}) {
        AddGroup(tr("Connection"), tr("Enter the database and the account to log in with. The server is reached at "
                                      "port 3306."));
        AddRow(tr("IP Address :"), MakeHostField(host));
        m_database = AddRow(tr("Database :"), BindText("database", settings.database, kMaxDatabaseLength));
        m_login = AddRow(tr("Login ID :"), BindText("login", settings.login, kMaxLoginLength));
        AddRow(tr("Password :"), BindSecret("password", settings.password, kMaxLoginLength));
    }

    bool OnApply() override {
        if (m_database->text().isEmpty())
            return Refuse(tr("Please enter the valid Database name."), m_database);
        if (m_login->text().isEmpty())
            return Refuse(tr("Please enter the valid Login ID."), m_login);
        return true;
    }

private:
    QLineEdit* m_database;
    QLineEdit* m_login;
};

class CPageDatabaseSpace : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(MySqlProbe)

public:
    explicit CPageDatabaseSpace(TMySqlSettings& settings)
        : CProbePage(tr("Database"), THelpTopic{"svc_mysql.htm#search"}) {
        AddGroup(tr("Database size"), tr("Fails at once when the data and indexes of the database's tables have "
                                         "grown to this size or more."));
        auto* check = AddRow(BindCheck("checkSpace", tr("Monitor database space"), settings.checkSpace));
        EnableWith(check,
                   {AddRow(tr("Limit (MB) :"), BindNumber("spaceLimit", settings.spaceLimit, 1, kMaxSpaceLimit))});
    }
};

} // namespace

void CMySqlService::AddPages(CSheet& sheet, TMySqlSettings& draft) {
    sheet.AddPage<CPageConnection>(Host(), draft);
    sheet.AddPage<CQueryPage>(draft.query, THelpTopic{"svc_mysql.htm#query"});
    sheet.AddPage<CPageDatabaseSpace>(draft);
}
