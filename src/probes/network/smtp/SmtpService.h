#pragma once

#include "mail/SmtpConnection.h"
#include "probes/framework/ProbeService.h"

struct TSmtpSettings {
    std::string port;
    bool sendMail = false;
    std::string mailFrom = "quorvane@localhost";
    std::string rcptTo;
};

/// Judges a mail server by its greeting and, if asked, by whether it takes a test mail.
class CSmtpService : public CProbeService<TSmtpSettings> {
    Q_DECLARE_TR_FUNCTIONS(SmtpProbe)

public:
    static TProbeType Type() { return {.name = "SMTP", .description = tr("Monitor SMTP server."), .detectable = true}; }

    std::vector<TInfoRow> GetServiceInfo() const override;

private:
    void ExchangeSettings(CSettingsExchange& isp) override;
    void AddPages(CSheet& sheet, TSmtpSettings& draft) override;
    void Check(const TPollLimits& limits, TPollOutcome& outcome) override;
    bool Answers(std::chrono::milliseconds timeout) override;

    /// False when the server refused a step; `last` is its last reply.
    bool SendTestMail(CSmtpConnection& smtp, std::chrono::milliseconds timeout, TSmtpReply& last) const;
    std::string BuildTestMail() const;
};
