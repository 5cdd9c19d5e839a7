#pragma once

#include "support/Server.h"

#include <vector>

/// A mail as a mail program would show it, and as it arrived.
struct TReceivedMail {
    std::string sender;
    std::vector<std::string> recipients;
    std::string login;                                     ///< empty without one
    std::vector<std::pair<std::string, std::string>> from; ///< display name and address of each
    std::vector<std::pair<std::string, std::string>> to;
    std::string subject;
    std::string body;
    std::string raw;
    std::vector<std::string> defects; ///< what the mail reader found wrong in the headers
};

/// The challenges of AUTH LOGIN, before base64, with Python's escapes, such as \x00 for a zero byte.
struct TLoginPrompts {
    std::string user = "Username:";
    std::string password = "Password:";
};

/// aiosmtpd on port 25. It refuses recipients that begin with "refused", offers a login as "ops" with kPassword, and
/// refuses lines longer than 1,000 bytes with their CR LF.
class CMailServer : public CServer {
public:
    static constexpr const char* kPassword = "a password that is long enough for its base64 form to pass one line";

    explicit CMailServer(TLoginPrompts prompts = {});

    std::vector<TReceivedMail> Mails() const;
};
