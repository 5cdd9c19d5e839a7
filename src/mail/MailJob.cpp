#include "mail/MailJob.h"

#include "base/Text.h"
#include "mail/MimeWriter.h"
#include "mail/SmtpConnection.h"
#include "platform/Address.h"
#include "platform/Errors.h"

#include <QByteArray>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr int kSmtpPort = 25;
constexpr std::chrono::milliseconds kStepTimeout = 60s;
constexpr std::chrono::milliseconds kLongestDataTimeout = 10min;
constexpr int kServiceReady = 220;
constexpr int kServerChallenge = 334;

std::string Base64(const std::string& text) {
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

} // namespace

std::optional<CMailJob::TFailure> CMailJob::Validate(const TMailMessage& message) {
    if (!message.Server || !message.Charset || !message.RcptAddr)
        return TFailure{kMailBadCall, "No server, charset or recipient specified"};
    if (!message.FromAddr)
        return TFailure{kMailBadAddress, "No sender address specified"};
    if (std::strpbrk(message.FromAddr, "\r\n") || std::strpbrk(message.RcptAddr, "\r\n"))
        return TFailure{kMailBadAddress, "A mail address holds a line break"};
    return std::nullopt;
}

void CMailJob::SetMessage(const TMailMessage& message) {
    m_unsendable = Validate(message);
    if (m_unsendable)
        return;
    m_server = message.Server;
    m_login.reset();
    if (message.AuthUser && message.AuthPassword)
        m_login = {message.AuthUser, message.AuthPassword};
    m_from = message.FromAddr;
    m_recipient = message.RcptAddr;
    m_text = CMimeWriter(message).Write();
}

MailResult CMailJob::Send() {
    TFailure outcome = m_unsendable.value_or(TFailure{kMailDelivered, "Success"});
    try {
        if (!m_unsendable)
            Deliver();
    } catch (const TFailure& refusal) {
        outcome = refusal;
    } catch (const CSystemError& error) {
        outcome = {kMailDialogueFailed, ErrorText(error.Code())};
    } catch (const std::exception&) {
        outcome = {m_step, fmt::format("Exception code {}", int{m_step})};
    }
    m_resultText = ToValidUtf8(outcome.text);
    return outcome.result;
}

void CMailJob::Deliver() {
    m_step = kMailFaultInConnect;
    CSmtpConnection smtp(kStepTimeout);
    if (const TSmtpReply greeting = smtp.Connect(ResolveServer(), kSmtpPort); greeting.code != kServiceReady)
        throw TFailure{kMailGreetingRefused, greeting.text};
    Greet(smtp);

    const std::pair<MailResult, std::string> envelope[] = {{kMailFaultInMailFrom, "MAIL FROM:<" + m_from + '>'},
                                                           {kMailFaultInRcptTo, "RCPT TO:<" + m_recipient + '>'}};
    for (const auto& [step, command] : envelope) {
        m_step = step;
        if (const TSmtpReply reply = smtp.Command(command); !reply.IsAccepted())
            throw TFailure{kMailMessageRefused, reply.text};
    }
    m_step = kMailFaultInData;
    if (const TSmtpReply reply = smtp.Command("DATA"); reply.code != kStartMailInput)
        throw TFailure{kMailDialogueFailed, reply.text};
    const auto timeout = std::min(kStepTimeout * (std::ssize(m_text) / 10 + 1), kLongestDataTimeout);
    if (const TSmtpReply reply = smtp.SendText(m_text, timeout); !reply.IsAccepted())
        throw TFailure{kMailMessageRefused, reply.text};
    m_step = kMailFaultInQuit;
    smtp.Quit();
}

void CMailJob::Greet(CSmtpConnection& smtp) {
    m_step = m_login ? kMailFaultInEhlo : kMailFaultInHelo;
    const TSmtpReply reply = smtp.Command((m_login ? "EHLO " : "HELO ") + CSmtpConnection::LocalName());
    if (!reply.IsAccepted())
        throw TFailure{kMailLoginRefused, reply.text};
    if (m_login && reply.text.find("LOGIN") != std::string::npos)
        LogIn(smtp);
}

// Servers ask in words of their own ("Username:", "User Name"), so only the order of the prompts counts.
void CMailJob::LogIn(CSmtpConnection& smtp) {
    m_step = kMailFaultInLogin;
    TSmtpReply reply = smtp.Command("AUTH LOGIN");
    for (const std::string* answer : {&m_login->user, &m_login->password}) {
        if (reply.code != kServerChallenge)
            throw TFailure{kMailDialogueFailed, reply.text};
        reply = smtp.Command(Base64(*answer));
    }
    if (!reply.IsAccepted())
        throw TFailure{kMailLoginRefused, reply.text};
}

std::string CMailJob::ResolveServer() const {
    try {
        return ResolveHost(m_server, CDeadline(kStepTimeout)).ToString();
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorAborted)
            throw;
        throw TFailure{kMailNoServer, "No SMTP server specified or invalid SMTP server."};
    }
}
