#include "probes/network/smtp/SmtpService.h"

#include "base/Text.h"
#include "mail/MimeWriter.h"
#include "platform/Language.h"
#include "probes/framework/Checks.h"

EXPORT_PROBE(CSmtpService)

void CSmtpService::ExchangeSettings(CSettingsExchange& isp) {
    isp.Text("server", "port", m_settings.port, "25");
    isp.YesNo("send", "use", m_settings.sendMail);
    isp.Text("send", "mailfrom", m_settings.mailFrom);
    isp.Text("send", "rcptto", m_settings.rcptTo);
}

std::vector<TInfoRow> CSmtpService::GetServiceInfo() const {
    const QString on = Fill(tr("ON (From:%1, To:%2)"), m_settings.mailFrom, m_settings.rcptTo);
    return {HostRow(), PortRow(m_settings.port), InfoRow(tr("Send mail"), m_settings.sendMail ? on : tr("OFF"))};
}

void CSmtpService::Check(const TPollLimits& limits, TPollOutcome& outcome) {
    CSmtpConnection smtp(limits.timeout);
    TSmtpReply last;
    const bool passed = Timed(outcome, [&] {
        last = smtp.Connect(Host(), LeadingInt(m_settings.port));
        if (!last.IsAccepted() || !m_settings.sendMail)
            return last.IsAccepted();
        const bool sent = SendTestMail(smtp, limits.timeout, last);
        if (sent)
            smtp.Quit();
        return sent;
    });
    smtp.Quit();

    outcome = {passed ? EXT_STATUS_OK : EXT_STATUS_FAILED, outcome.rtt, std::to_string(last.code), last.text};
    ExceedsThreshold(limits, outcome);
}

bool CSmtpService::SendTestMail(CSmtpConnection& smtp, std::chrono::milliseconds timeout, TSmtpReply& last) const {
    for (const std::string& command :
         {"HELO " + CSmtpConnection::LocalName(), "MAIL FROM:<" + m_settings.mailFrom + '>',
          "RCPT TO:<" + m_settings.rcptTo + '>'}) {
        if (last = smtp.Command(command); !last.IsAccepted())
            return false;
    }
    if (last = smtp.Command("DATA"); last.code != kStartMailInput)
        return false;
    last = smtp.SendText(BuildTestMail(), timeout);
    return last.IsAccepted();
}

std::string CSmtpService::BuildTestMail() const {
    const std::string subject = tr("[Test] monitoring the status of SMTP server").toStdString();
    const std::string body =
        tr("This is a test mail sent by Quorvane for monitoring the status of SMTP server.").toStdString();
    return CMimeWriter({.BodyFormat = kHtmlBody,
                        .Charset = IsKorean() ? "ks_c_5601-1987" : "iso-8859-1",
                        .BodyText = body.c_str(),
                        .FromAddr = m_settings.mailFrom.c_str(),
                        .RcptAddr = m_settings.rcptTo.c_str(),
                        .Subject = subject.c_str()})
        .Write();
}

bool CSmtpService::Answers(std::chrono::milliseconds timeout) {
    CSmtpConnection smtp(timeout);
    smtp.Connect(Host(), LeadingInt(m_settings.port));
    smtp.Quit();
    return true;
}
