#include "probes/framework/ConfigSheet.h"
#include "probes/network/pop3/Pop3Service.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

class CPage1 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(Pop3Probe)

public:
    CPage1(const std::string& host, TPop3Settings& settings)
        : CProbePage(tr("General"), THelpTopic{"svc_pop3.htm#basic"}) {
        AddHostGroup(host, tr("You cannot change IP address of POP3 server."));
        AddPortGroup(settings.port, tr("Please enter the port of POP3 server. By default, 110."));
    }
};

class CPage2 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(Pop3Probe)

public:
    explicit CPage2(TPop3Settings& settings) : CProbePage(tr("Advanced"), THelpTopic{"svc_pop3.htm#adv"}) {
        AddGroup(
            tr("Checking Mailbox status"),
            tr("The POP3 plugin tests whether a specific mailbox is accessible on the server. This plugin login by a "
               "specific user and retrieve number of emails and delete all of emails in the mailbox.\n\nNote - Don't "
               "use high privileged accounts for this test."));
        auto* check = AddRow(BindCheck("checkMailbox", tr("Checking Mailbox status"), settings.checkMailbox));
        m_user = AddRow(tr("Login ID :"), BindText("user", settings.user, 64));
        m_password = AddRow(tr("Password :"), BindSecret("password", settings.password, 64));
        EnableWith(check, {m_user, m_password});
    }

    bool OnApply() override { return CheckLogin(m_user, m_password); }

private:
    QLineEdit* m_user;
    QLineEdit* m_password;
};

} // namespace

void CPop3Service::AddPages(CSheet& sheet, TPop3Settings& draft) {
    sheet.AddPage<CPage1>(Host(), draft);
    sheet.AddPage<CPage2>(draft);
}
