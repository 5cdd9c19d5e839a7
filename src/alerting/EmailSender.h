#pragma once

#include "alerting/AlertSender.h"

/// An address as a mail program shows it: "Ops <ops@example.com>".
struct TMailAddress {
    std::string address;
    std::string name;

    /// Cuts the text at double quotes and angle brackets: the piece with "@" is the address, another the name.
    /// A piece of blanks alone is no name.
    static TMailAddress Split(std::string_view text);
};

/// Sends one plain-text mail for each `address`, through the mail library, with the subject and body of the
/// options in the language of this run.
class CEmailSender : public CAlertSender {
    Q_DECLARE_TR_FUNCTIONS(CEmailSender)

public:
    explicit CEmailSender(TSenderContext context);

    /// A MailResult, or -1 when the mail library has no job free. `errorText` is the library's text.
    int DeliverMail(const std::string& recipient, std::string& errorText, const TMessageValues& values) const;

    /// Sends the fixed test mail; 0 when it was delivered. A missing server is told with where to set it.
    int TestMail(const std::string& recipient, std::string& errorText) const;

protected:
    void Deliver(const CXmlNode& method, const TAlert& alert) override;

private:
    int Courier(const std::string& recipient, const std::string& subject, const std::string& body,
                std::string& errorText) const;
};
