#pragma once

#include "mail/Courier.h"

#include <optional>
#include <string>

class CSmtpConnection;

/// A composed message, and the result of its last delivery.
class CMailJob {
public:
    void SetMessage(const TMailMessage& message);
    MailResult Send();
    const std::string& ResultText() const { return m_resultText; }

private:
    struct TFailure {
        MailResult result;
        std::string text;
    };

    struct TLogin {
        std::string user;
        std::string password;
    };

    static std::optional<TFailure> Validate(const TMailMessage& message);

    // These throw a TFailure when the server refuses, and keep the step they are in.
    void Deliver();
    void Greet(CSmtpConnection& smtp);
    void LogIn(CSmtpConnection& smtp);
    std::string ResolveServer() const;

    std::optional<TFailure> m_unsendable = Validate({});
    std::string m_server;
    std::optional<TLogin> m_login;
    std::string m_from;
    std::string m_recipient;
    std::string m_text;
    std::string m_resultText = "Success";
    MailResult m_step = kMailFaultInConnect; ///< the result of a fault in the step of the dialogue
};
