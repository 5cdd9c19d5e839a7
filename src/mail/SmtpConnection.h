#pragma once

#include "platform/EventSocket.h"

/// The answer to DATA that asks for the text.
constexpr int kStartMailInput = 354;

struct TSmtpReply {
    int code = 0;     ///< 0 when the reply has none
    std::string text; ///< all its lines, as received

    bool IsAccepted() const { return code >= 200 && code <= 299; }
};

/// The client's side of an SMTP dialogue. A refusal is a reply; a failed exchange throws a CSystemError.
class CSmtpConnection {
public:
    explicit CSmtpConnection(std::chrono::milliseconds timeout);

    /// The name to greet with.
    static std::string LocalName();

    /// Returns the greeting.
    TSmtpReply Connect(const std::string& host, int port);
    TSmtpReply Command(const std::string& command);

    /// Sends a message after DATA, with its leading dots doubled and the line that ends it.
    TSmtpReply SendText(std::string_view text, std::chrono::milliseconds timeout);

    /// Says goodbye and closes; it does not matter how that goes.
    void Quit();

private:
    TSmtpReply ReadReply();

    std::chrono::milliseconds m_timeout;
    CEventSocket m_socket;
};
