#include "support/ScriptedPeer.h"

#include "platform/Address.h"
#include "platform/Errors.h"
#include "support/Waiting.h"

#include <sys/socket.h>

namespace {
constexpr auto kForever = 1h;
}

void CScriptedPeer::CConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        CDeadline(kForever, m_peer.m_stop).Wait(m_socket.Get(), POLLOUT);
        const ssize_t sent = send(m_socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno != EAGAIN)
            ThrowErrno("send");
        bytes.remove_prefix(std::max<ssize_t>(sent, 0));
    }
}

void CScriptedPeer::CConnection::Receive() {
    CDeadline(kForever, m_peer.m_stop).Wait(m_socket.Get(), POLLIN);
    char chunk[4096];
    const ssize_t count = recv(m_socket.Get(), chunk, sizeof chunk, 0);
    if (count <= 0)
        throw CSystemError(kErrorPeerClosed, "recv");
    m_unread.append(chunk, count);
    const std::scoped_lock lock(m_peer.m_mutex);
    m_peer.m_received.append(chunk, count);
}

std::string CScriptedPeer::CConnection::ReadUntil(std::string_view terminator) {
    while (m_unread.find(terminator) == std::string::npos)
        Receive();
    std::string text = m_unread.substr(0, m_unread.find(terminator) + terminator.size());
    m_unread.erase(0, text.size());
    return text;
}

std::string CScriptedPeer::CConnection::Read(size_t count) {
    while (m_unread.size() < count)
        Receive();
    std::string bytes = m_unread.substr(0, count);
    m_unread.erase(0, count);
    return bytes;
}

void CScriptedPeer::CConnection::Pause(std::chrono::milliseconds duration) {
    CDeadline(kForever, m_peer.m_stop).WaitAny({}, duration);
}

CScriptedPeer::Script CScriptedPeer::Silent() {
    return [](CConnection& client) { client.ReadUntil("nothing that a client would send"); };
}

CScriptedPeer::Script CScriptedPeer::HangingUp() {
    return [](CConnection&) {};
}

CScriptedPeer::Script CScriptedPeer::Dripping() {
    return [](CConnection& client) {
        for (;; client.Pause(20ms))
            client.Send("2");
    };
}

CScriptedPeer::Script CScriptedPeer::Flooding() {
    return [](CConnection& client) {
        for (const std::string chunk(65536, 'x');;)
            client.Send(chunk);
    };
}

CScriptedPeer::Script CScriptedPeer::Answering(std::string greeting, std::vector<std::string> replies) {
    return [greeting = std::move(greeting), replies = std::move(replies)](CConnection& client) {
        client.Send(greeting);
        for (const std::string& reply : replies) {
            client.ReadUntil();
            client.Send(reply);
        }
        client.ReadUntil();
    };
}

CScriptedPeer::CScriptedPeer(Script script, int port)
    : m_script(std::move(script)), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = TAddress().WithPort(static_cast<uint16_t>(port));
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int on = 1;
    setsockopt(m_listener.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(m_listener.Get(), name, size) != 0 || listen(m_listener.Get(), SOMAXCONN) != 0 ||
        getsockname(m_listener.Get(), name, &size) != 0)
        ThrowErrno("listen");
    m_port = ntohs(address.sin_port);
    m_acceptor = std::jthread([this] { Accept(); });
}

CScriptedPeer::~CScriptedPeer() {
    m_stop.Raise();
}

std::string CScriptedPeer::Received() const {
    const std::scoped_lock lock(m_mutex);
    return m_received;
}

int CScriptedPeer::ConnectionCount() const {
    const std::scoped_lock lock(m_mutex);
    return static_cast<int>(m_connections.size());
}

void CScriptedPeer::Accept() {
    pollfd events[] = {{m_listener.Get(), POLLIN, 0}, {m_stop.Descriptor(), POLLIN, 0}};
    while (TEMP_FAILURE_RETRY(poll(events, 2, -1)) > 0 && !m_stop.IsRaised()) {
        CDescriptor socket(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        const std::scoped_lock lock(m_mutex);
        m_connections.emplace_back([this, connection = CConnection(*this, std::move(socket))]() mutable {
            try {
                CConnection own = std::move(connection);
                m_script(own);
            } catch (const CSystemError&) {
                // The client has gone, or the test is over.
            }
        });
    }
}
