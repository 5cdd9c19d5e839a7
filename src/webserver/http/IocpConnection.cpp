#include "webserver/http/IocpConnection.h"

#include <sys/sendfile.h>
#include <sys/socket.h>

#include <cerrno>

namespace {

constexpr size_t kReadSize = 32 << 10;
constexpr int64_t kMaxFileBytesPerTurn = 1 << 20;
constexpr size_t kMaxWaitingBytes = 64 << 20;

bool MustWait(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

} // namespace

CIocpConnection::CIocpConnection(CDescriptor socket, const CClock& clock)
    : m_socket(std::move(socket)), m_clock(clock), m_lastActivity(clock.Steady()) {}

CIocpConnection::Need CIocpConnection::TakeTurn(const Answer& answer) {
    if (m_state == State::Receiving)
        return Receive(answer);
    return m_state == State::Sending ? Flush() : AwaitClose();
}

bool CIocpConnection::Send(std::string_view bytes) {
    if (m_bytes.size() > kMaxWaitingBytes)
        m_broken = true;
    if (!m_broken) {
        m_bytes += bytes;
        FlushBytes();
    }
    return !m_broken;
}

void CIocpConnection::SendFile(std::string_view head, CDescriptor file, int64_t size) {
    m_bytes += head;
    m_file = std::move(file);
    m_fileLeft = size;
}

void CIocpConnection::HangUp() const {
    shutdown(Socket(), SHUT_RDWR);
}

CIocpConnection::Need CIocpConnection::Receive(const Answer& answer) {
    char block[kReadSize];
    const size_t count = Account(recv(Socket(), block, sizeof block, 0));
    if (m_broken)
        return Need::Nothing;
    if (!m_request.Append({block, count}))
        return Need::Input;

    m_state = State::Sending;
    answer(m_request.Finalize(), *this);
    return Flush();
}

CIocpConnection::Need CIocpConnection::Flush() {
    FlushBytes();
    if (m_bytes.empty())
        FlushFile();
    if (m_broken)
        return Need::Nothing;
    if (!m_bytes.empty() || m_fileLeft > 0)
        return Need::Room;

    // Closing a socket that has unread input resets it, and the end of the reply would be lost.
    shutdown(Socket(), SHUT_WR);
    m_file.Reset();
    m_state = State::Closing;
    return Need::Input;
}

CIocpConnection::Need CIocpConnection::AwaitClose() {
    char unwanted[kReadSize];
    const ssize_t result = recv(Socket(), unwanted, sizeof unwanted, 0);
    return result > 0 || MustWait(result) ? Need::Input : Need::Nothing;
}

void CIocpConnection::FlushBytes() {
    if (m_bytes.empty())
        return;
    m_bytesSent += Account(send(Socket(), &m_bytes[m_bytesSent], m_bytes.size() - m_bytesSent, MSG_NOSIGNAL));
    if (m_bytesSent * 2 >= m_bytes.size())
        m_bytes.erase(0, std::exchange(m_bytesSent, 0));
}

void CIocpConnection::FlushFile() {
    if (m_fileLeft == 0)
        return;
    const ssize_t result = sendfile(Socket(), m_file.Get(), nullptr, std::min(m_fileLeft, kMaxFileBytesPerTurn));
    m_fileLeft -= static_cast<int64_t>(Account(result));
}

// The bytes that a call has moved. An end of input, be it the client's or that of a file that has shrunk,
// breaks the connection as an error does.
size_t CIocpConnection::Account(ssize_t result) {
    if (result > 0) {
        m_lastActivity = m_clock.Steady();
        return result;
    }
    if (!MustWait(result))
        m_broken = true;
    return 0;
}
