#pragma once

#include "platform/Deadline.h"
#include "platform/Descriptor.h"

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

/// Throws kErrorInvalidParameter for a text that would break out of its line in a protocol.
void RefuseLineBreaks(std::string_view text);

/// A TCP client for probes and senders. The time-out bounds connecting, the name look-up included, and then
/// each request together with its whole reply; the thread's stop signal cuts every wait short. A failure
/// resets the connection and throws a CSystemError.
class CEventSocket {
public:
    /// Says whether the bytes received so far are a whole reply.
    using IsComplete = std::function<bool(std::string_view received)>;

    static constexpr size_t kDefaultReplyLimit = 16 << 20;

    explicit CEventSocket(std::chrono::milliseconds timeout, size_t replyLimit = kDefaultReplyLimit);

    /// Starts the time for a greeting. A port outside 1 to 65535 is kErrorInvalidParameter.
    void Connect(const std::string& host, int port, const std::string& localAddress = {});
    void Close(bool abortive = false);

    /// False when the peer has closed, and also when bytes that nobody asked for are waiting.
    bool IsConnected() const;

    /// Starts the time for this request and its reply.
    void Send(std::string_view request);

    /// Sends one command and its CR LF. Refuses a command that holds a line break.
    void SendLine(const std::string& command);

    /// Reads until what has arrived ends with the terminator. A peer that closes before is kErrorPeerClosed.
    std::string Receive(std::string_view terminator = "\r\n");
    std::string ReceiveUntil(const IsComplete& isComplete);

    /// Reads until the peer closes, or `isComplete` says that there is no need to wait for that.
    std::string ReceiveToEnd(const IsComplete& isComplete = {});

    /// Hands the connected, non-blocking socket to a library that speaks the protocol.
    CDescriptor Detach() { return std::move(m_socket); }

    /// Holds from the next request on.
    void SetTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    /// Holds for the replies read from now on.
    void SetReplyLimit(size_t replyLimit) { m_replyLimit = replyLimit; }

private:
    /// False when the peer closed before the reply was complete.
    bool ReceiveInto(std::string& reply, const IsComplete& isComplete);
    void Wait(short events);
    [[noreturn]] void Fail(int code, std::string_view call);

    std::chrono::milliseconds m_timeout;
    size_t m_replyLimit;
    CDeadline m_deadline;
    CDescriptor m_socket;
};
