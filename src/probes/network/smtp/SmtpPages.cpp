#include "probes/framework/ConfigSheet.h"
#include "probes/network/smtp/SmtpService.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

class CPage1 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(SmtpProbe)

public:
    CPage1(const std::string& host, TSmtpSettings& settings)
        : CProbePage(tr("General"), THelpTopic{"svc_smtp.htm#basic"}) {
        AddHostGroup(host, tr("You cannot change IP address of SMTP server."));
        AddPortGroup(settings.port, tr("Please enter the port of SMTP server. By default, 25."));
    }
};

class CPage2 : public CProbePage {
    Q_DECLARE_TR_FUNCTIONS(SmtpProbe)

public:
    explicit CPage2(TSmtpSettings& settings) : CProbePage(tr("Advanced"), THelpTopic{"svc_smtp.htm#adv"}) {
        AddGroup(tr("Checking SMTP Server status"),
                 tr("The SMTP plugin test whether the SMTP server accepts an email.\n\nPlease note that when using the "
                    "'Checking...' step a real email is sent with every check and can fill up a mailbox pretty fast."));
        auto* send = AddRow(BindCheck("sendMail", tr("Checking SMTP Server status"), settings.sendMail));
        m_from = AddRow(tr("From :"), BindText("mailFrom", settings.mailFrom, 128));
        m_to = AddRow(tr("To :"), BindText("rcptTo", settings.rcptTo, 128));
        EnableWith(send, {m_from, m_to});
    }

    bool OnApply() override {
        for (QLineEdit* address : {m_from, m_to}) {
            if (address->isEnabled() && address->text().isEmpty())
                return Refuse(tr("Please enter a valid account."), address);
        }
        return true;
    }

private:
    QLineEdit* m_from;
    QLineEdit* m_to;
};

} // namespace

void CSmtpService::AddPages(CSheet& sheet, TSmtpSettings& draft) {
    sheet.AddPage<CPage1>(Host(), draft);
    sheet.AddPage<CPage2>(draft);
}
