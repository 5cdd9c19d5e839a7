#include "mail/SmtpConnection.h"

#include "base/Text.h"
#include "platform/Errors.h"

#include <QSysInfo>

namespace {

constexpr size_t kMaxReplyBytes = 65536;
constexpr int kMaxLocalName = 14;
constexpr std::chrono::milliseconds kQuitTimeout{5000};

std::string_view LastLine(std::string_view reply) {
    reply.remove_suffix(2);
    return reply.substr(reply.rfind('\n') + 1);
}

/// Every line but the last has a "-" behind its code.
bool IsWholeReply(std::string_view received) {
    return received.ends_with("\r\n") && (LastLine(received).size() < 4 || LastLine(received)[3] != '-');
}

} // namespace

CSmtpConnection::CSmtpConnection(std::chrono::milliseconds timeout)
    : m_timeout(timeout), m_socket(timeout, kMaxReplyBytes) {}

std::string CSmtpConnection::LocalName() {
    const QString name = QSysInfo::machineHostName().section('.', 0, 0);
    return name.isEmpty() || name.size() > kMaxLocalName ? "Localhost" : name.toStdString();
}

TSmtpReply CSmtpConnection::Connect(const std::string& host, int port) {
    m_socket.Connect(host, port);
    return ReadReply();
}

TSmtpReply CSmtpConnection::Command(const std::string& command) {
    m_socket.SendLine(command);
    return ReadReply();
}

TSmtpReply CSmtpConnection::SendText(std::string_view text, std::chrono::milliseconds timeout) {
    m_socket.SetTimeout(timeout);
    m_socket.Send((text.starts_with('.') ? "." : "") + ReplaceAll(text, "\n.", "\n..") + "\r\n.\r\n");
    m_socket.SetTimeout(m_timeout);
    return ReadReply();
}

void CSmtpConnection::Quit() {
    try {
        m_socket.SetTimeout(std::min(m_timeout, kQuitTimeout));
        Command("QUIT");
        m_socket.Close();
    } catch (const CSystemError&) {
        // The failure has closed the socket.
    }
}

TSmtpReply CSmtpConnection::ReadReply() {
    std::string text = m_socket.ReceiveUntil(IsWholeReply);
    return {LeadingInt(LastLine(text).substr(0, 3)), std::move(text)};
}
