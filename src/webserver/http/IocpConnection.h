#pragma once

#include "platform/Clock.h"
#include "platform/Descriptor.h"
#include "webserver/http/RequestBuffer.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

/// One client: its request, the reply and an orderly close. Nothing here waits for the client; what the
/// socket does not take now is kept for the next turn.
class CIocpConnection {
public:
    /// Called once, with the request text. The connection is closed when what it sends has gone out.
    using Answer = std::function<void(std::string_view request, CIocpConnection& connection)>;

    enum class Need { Input, Room, Nothing };

    CIocpConnection(CDescriptor socket, const CClock& clock);

    int Socket() const { return m_socket.Get(); }

    /// Does what can be done now, and says what the socket must offer for the next turn.
    Need TakeTurn(const Answer& answer);

    /// False when the client has gone, or is too far behind.
    bool Send(std::string_view bytes);

    /// Ends the reply with `head` and the first `size` bytes of a file.
    void SendFile(std::string_view head, CDescriptor file, int64_t size);

    /// When a byte of the request or the reply last moved. Callable from any thread.
    CClock::SteadyTime LastActivity() const { return m_lastActivity; }

    /// Makes the next turn come at once and be the last. Callable from any thread.
    void HangUp() const;

private:
    enum class State { Receiving, Sending, Closing };

    Need Receive(const Answer& answer);
    Need Flush();
    Need AwaitClose();
    void FlushBytes();
    void FlushFile();
    size_t Account(ssize_t result);

    CDescriptor m_socket;
    const CClock& m_clock;
    std::atomic<CClock::SteadyTime> m_lastActivity;
    State m_state = State::Receiving;
    bool m_broken = false;
    CRequestBuffer m_request;

    std::string m_bytes;
    size_t m_bytesSent = 0;
    CDescriptor m_file;
    int64_t m_fileLeft = 0;
};
