#pragma once

#include "support/Server.h"

#include <vector>

/// A mail as a mail program would show it, and as it arrived.
struct TReceivedMail {
    std::string sender;
    std::vector<std::string> recipients;
    std::string login; ///< empty without one
    std::string subject;
    std::string body;
    std::string raw;
};

/// aiosmtpd on port 25. It refuses recipients that begin with "refused", and offers a login as "ops" with
/// kPassword.
class CMailServer : public CServer {
public:
    static constexpr const char* kPassword = "a password that is long enough for its base64 form to pass one line";

    CMailServer();

    std::vector<TReceivedMail> Mails() const;
};
