#include "probes/network/pop3/Pop3Service.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/EventSocket.h"
#include "probes/framework/Checks.h"

namespace {

/// A message is read whole, and one that is too large to read would stay in the mailbox for ever.
constexpr size_t kMaxMessageBytes = 64 << 20;

/// The client's side of a POP3 dialogue. Its calls say whether the reply was positive.
class CPop3Client {
public:
    explicit CPop3Client(std::chrono::milliseconds timeout) : m_socket(timeout) {}

    const std::string& LastReply() const { return m_lastReply; }

    bool Connect(const std::string& host, int port) {
        m_socket.Connect(host, port);
        return m_greeted = Take(m_socket.Receive());
    }

    bool Command(const std::string& command) {
        m_socket.SendLine(command);
        return Take(m_socket.Receive());
    }

    bool Retr(int number) {
        m_socket.SendLine("RETR " + std::to_string(number));
        // Only a message may be that long; a greeting or a reply of that size is a flood.
        m_socket.SetReplyLimit(kMaxMessageBytes);
        std::string message = m_socket.ReceiveUntil(
            [](std::string_view reply) { return reply.ends_with(reply.starts_with("-ERR") ? "\r\n" : "\r\n.\r\n"); });
        m_socket.SetReplyLimit(CEventSocket::kDefaultReplyLimit);
        return Take(std::move(message));
    }

    void Quit() {
        try {
            if (m_greeted)
                Command("QUIT");
        } catch (const CSystemError&) {
            // What was to be judged has been.
        }
    }

private:
    bool Take(std::string reply) {
        m_lastReply = std::move(reply);
        return m_lastReply.starts_with('+');
    }

    CEventSocket m_socket;
    std::string m_lastReply;
    bool m_greeted = false;
};

/// A message that the server will not hand out or delete is no failure.
bool EmptyMailbox(CPop3Client& client, const TPop3Settings& settings) {
    if (!client.Command("USER " + settings.user) || !client.Command("PASS " + settings.password.Reveal()) ||
        !client.Command("STAT"))
        return false;
    const int count = LeadingInt(client.LastReply().substr(client.LastReply().find_first_of(" \r")));
    for (int message = 0; message < count; ++message)
        client.Retr(message + 1);
    for (int message = 0; message < count; ++message)
        client.Command("DELE " + std::to_string(message + 1));
    return true;
}

} // namespace

EXPORT_PROBE(CPop3Service)

void CPop3Service::ExchangeSettings(CSettingsExchange& isp) {
    isp.Text("server", "port", m_settings.port, "110");
    isp.YesNo("mboxcheck", "use", m_settings.checkMailbox);
    isp.Text("mboxcheck", "user", m_settings.user);
    isp.Secret("mboxcheck", "pass", m_settings.password);
}

std::vector<TInfoRow> CPop3Service::GetServiceInfo() const {
    const QString mailbox = m_settings.checkMailbox ? Fill(tr("ON (User Id: %1)"), m_settings.user) : tr("OFF");
    return {HostRow(), PortRow(m_settings.port), InfoRow(tr("Monitor Mailbox"), mailbox)};
}

void CPop3Service::Check(const TPollLimits& limits, TPollOutcome& outcome) {
    CPop3Client client(limits.timeout);
    const bool passed = Timed(outcome, [&] {
        return client.Connect(Host(), LeadingInt(m_settings.port)) &&
               (!m_settings.checkMailbox || EmptyMailbox(client, m_settings));
    });
    const std::string& reply = client.LastReply();
    outcome = {passed ? EXT_STATUS_OK : EXT_STATUS_FAILED, outcome.rtt, reply.starts_with('+') ? "+OK" : "-ERR", reply};
    ExceedsThreshold(limits, outcome);
    client.Quit();
}

bool CPop3Service::Answers(std::chrono::milliseconds timeout) {
    CPop3Client client(timeout);
    client.Connect(Host(), LeadingInt(m_settings.port));
    client.Quit();
    return true;
}
