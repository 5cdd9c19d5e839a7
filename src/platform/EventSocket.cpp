#include "platform/EventSocket.h"

#include "platform/Address.h"
#include "platform/Errors.h"

#include <sys/socket.h>

#include <algorithm>

void RefuseLineBreaks(std::string_view text) {
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        throw CSystemError(kErrorInvalidParameter, "request");
}

CEventSocket::CEventSocket(std::chrono::milliseconds timeout, size_t replyLimit)
    : m_timeout(timeout), m_replyLimit(replyLimit), m_deadline(timeout) {}

void CEventSocket::Connect(const std::string& host, int port, const std::string& localAddress) {
    if (port < 1 || port > UINT16_MAX)
        Fail(kErrorInvalidParameter, "connect");
    m_deadline = CDeadline(m_timeout);
    const sockaddr_in peer = ResolveHost(host, m_deadline).WithPort(static_cast<uint16_t>(port));

    m_socket.Reset(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!m_socket)
        ThrowErrno("socket");
    if (!localAddress.empty()) {
        const sockaddr_in local = ResolveHost(localAddress, m_deadline).WithPort(0);
        if (bind(m_socket.Get(), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
            Fail(ErrorFromErrno(errno), "bind");
    }

    int error = connect(m_socket.Get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 ? 0 : errno;
    if (error == EINPROGRESS) {
        Wait(POLLOUT);
        socklen_t size = sizeof error;
        getsockopt(m_socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
    }
    if (error != 0)
        Fail(ErrorFromErrno(error), "connect");
    m_deadline = CDeadline(m_timeout);
}

void CEventSocket::Close(bool abortive) {
    if (m_socket && abortive) {
        const linger reset{1, 0};
        setsockopt(m_socket.Get(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    m_socket.Reset();
}

bool CEventSocket::IsConnected() const {
    pollfd state{m_socket.Get(), POLLIN | POLLRDHUP, 0};
    return m_socket && poll(&state, 1, 0) == 0;
}

void CEventSocket::Send(std::string_view request) {
    if (!m_socket)
        Fail(kErrorNotConnected, "send");
    m_deadline = CDeadline(m_timeout);
    while (!request.empty()) {
        const ssize_t sent = send(m_socket.Get(), request.data(), request.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            request.remove_prefix(sent);
        else if (errno == EAGAIN || errno == EINTR)
            Wait(POLLOUT);
        else
            Fail(ErrorFromErrno(errno), "send");
    }
}

void CEventSocket::SendLine(const std::string& command) {
    RefuseLineBreaks(command);
    Send(command + "\r\n");
}

std::string CEventSocket::Receive(std::string_view terminator) {
    return ReceiveUntil([&](std::string_view received) { return received.ends_with(terminator); });
}

std::string CEventSocket::ReceiveUntil(const IsComplete& isComplete) {
    std::string reply;
    if (!ReceiveInto(reply, isComplete))
        Fail(kErrorPeerClosed, "recv");
    return reply;
}

std::string CEventSocket::ReceiveToEnd(const IsComplete& isComplete) {
    std::string reply;
    ReceiveInto(reply, isComplete);
    return reply;
}

bool CEventSocket::ReceiveInto(std::string& reply, const IsComplete& isComplete) {
    if (!m_socket)
        Fail(kErrorNotConnected, "recv");
    char chunk[16384];
    do {
        Wait(POLLIN);
        const ssize_t count = recv(m_socket.Get(), chunk, sizeof chunk, 0);
        if (count == 0)
            return false;
        if (count < 0) {
            if (errno != EAGAIN && errno != EINTR)
                Fail(ErrorFromErrno(errno), "recv");
            continue;
        }
        const size_t size = reply.size() + static_cast<size_t>(count);
        if (size > m_replyLimit)
            Fail(kErrorReplyTooLarge, "recv");
        // Doubling past the limit would take twice the limit for a reply that is refused anyway.
        if (size > reply.capacity())
            reply.reserve(std::min(std::max(size, 2 * reply.capacity()), m_replyLimit));
        reply.append(chunk, count);
    } while (!isComplete || reply.empty() || !isComplete(reply));
    return true;
}

void CEventSocket::Wait(short events) {
    try {
        m_deadline.Wait(m_socket.Get(), events);
    } catch (const CSystemError&) {
        Close(true);
        throw;
    }
}

void CEventSocket::Fail(int code, std::string_view call) {
    Close(true);
    throw CSystemError(code, call);
}
