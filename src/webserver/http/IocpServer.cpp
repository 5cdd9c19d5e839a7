#include "webserver/http/IocpServer.h"

#include "platform/Errors.h"

#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>

#include <climits>

using namespace std::chrono_literals;

namespace {

constexpr auto kSweepInterval = 1000ms;
constexpr auto kPauseAfterError = 50ms;

// With little waiting in the socket, even a very slow reader makes room often enough to count as active.
constexpr int kMaxUnsentBytes = 64 << 10;

CDescriptor OpenListener(const sockaddr_in& address) {
    // A failure names the address and port, as the folder names a file.
    const std::string where =
        fmt::format("{}:{}", TAddress{ntohl(address.sin_addr.s_addr)}.ToString(), ntohs(address.sin_port));
    CDescriptor listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!listener)
        ThrowErrno("socket", where);
    const int on = 1;
    setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Connections inherit these two. Corked, a small reply leaves together with its end.
    setsockopt(listener.Get(), IPPROTO_TCP, TCP_CORK, &on, sizeof on);
    setsockopt(listener.Get(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kMaxUnsentBytes, sizeof kMaxUnsentBytes);
    if (bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        ThrowErrno("bind", where);
    // The system cuts the backlog down to its largest.
    if (listen(listener.Get(), INT_MAX) != 0)
        ThrowErrno("listen", where);
    return listener;
}

void WaitForInput(int descriptor, const CStopSignal& stop, std::chrono::milliseconds timeout) {
    pollfd descriptors[] = {{descriptor, POLLIN}, {stop.Descriptor(), POLLIN}};
    poll(descriptors, std::size(descriptors), static_cast<int>(timeout.count()));
}

} // namespace

CIocpServer::CIocpServer(const sockaddr_in& address, AcceptClient acceptClient, CIocpConnection::Answer answer,
                         const CClock& clock)
    : m_acceptClient(std::move(acceptClient)),
      m_answer(std::move(answer)),
      m_clock(clock),
      m_listener(OpenListener(address)),
      m_workers([this](void* client) { Serve(*static_cast<TClient*>(client)); }),
      m_thread([this] { Listen(); }) {}

CIocpServer::~CIocpServer() {
    m_stop.Raise();
    m_thread.join();

    // An extension that is still writing learns from this that it may give up.
    const std::scoped_lock lock(m_mutex);
    for (const TClient& client : m_clients)
        client.connection.HangUp();
}

void CIocpServer::Listen() {
    for (CStopwatch sinceSweep; !m_stop.IsRaised();) {
        if (!AcceptNext()) {
            // After an error, such as a lack of descriptors, the listener stays ready and waiting for it would spin.
            const bool nobodyWaits = errno == EAGAIN;
            WaitForInput(nobodyWaits ? m_listener.Get() : -1, m_stop, nobodyWaits ? kSweepInterval : kPauseAfterError);
        }
        if (sinceSweep.Elapsed() >= kSweepInterval) {
            Sweep();
            sinceSweep = {};
        }
    }
}

bool CIocpServer::AcceptNext() {
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    CDescriptor socket(
        accept4(m_listener.Get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!socket)
        return false;
    if (!m_acceptClient({ntohl(peer.sin_addr.s_addr)}))
        return true;

    std::unique_lock lock(m_mutex);
    TClient& client = m_clients.emplace_front(std::move(socket), m_clock);
    client.place = m_clients.begin();
    lock.unlock();
    if (!m_workers.Watch(client.connection.Socket(), EPOLLIN, &client))
        Remove(client);
    return true;
}

void CIocpServer::Sweep() {
    const CClock::SteadyTime limit = m_clock.Steady() - kIdleTimeout;
    const std::scoped_lock lock(m_mutex);
    for (const TClient& client : m_clients) {
        if (client.connection.LastActivity() < limit)
            client.connection.HangUp();
    }
}

void CIocpServer::Serve(TClient& client) {
    if (!TakeTurn(client))
        Remove(client);
}

// False when it was the last.
bool CIocpServer::TakeTurn(TClient& client) {
    using Need = CIocpConnection::Need;
    const std::scoped_lock lock(client.turn);
    try {
        const Need need = client.connection.TakeTurn(m_answer);
        return need != Need::Nothing &&
               m_workers.WatchAgain(client.connection.Socket(), need == Need::Input ? EPOLLIN : EPOLLOUT, &client);
    } catch (const std::exception&) {
        return false;
    }
}

void CIocpServer::Remove(TClient& client) {
    std::list<TClient> closedAfterUnlocking;
    const std::scoped_lock lock(m_mutex);
    closedAfterUnlocking.splice(closedAfterUnlocking.end(), m_clients, client.place);
}
