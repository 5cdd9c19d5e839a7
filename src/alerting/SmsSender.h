#pragma once

#include "alerting/AlertSender.h"

#include <atomic>

/// Sends the alert text to mobile phones through an SMS service account: for each `account` it runs the script
/// smscall.vbs of the program folder with `vbsrun`, and reads the script's answer. Accounts that ran out of
/// credit are not tried again until monitoring starts anew, and ten failures in a row pause it for ten seconds.
class CSmsSender : public CAlertSender {
    Q_DECLARE_TR_FUNCTIONS(CSmsSender)

public:
    /// The script's statuses.
    static constexpr int kAccepted = 1;
    static constexpr int kAcceptedToo = 79;
    static constexpr int kFailed = -1;
    static constexpr int kNoCredit[] = {67, 68, 73};

    static constexpr int kPauseAfter = 10;
    static constexpr std::chrono::seconds kPause{10};

    explicit CSmsSender(TSenderContext context);

    /// Forgets the exhausted accounts and the failures.
    void Initialize() override;

    /// One run of the script. `answer` is its message, or what went wrong.
    bool SendSms(const std::string& phone, const std::string& text, std::string& answer);

    /// Initialize, then a fixed text.
    bool TestSend(const std::string& phone, std::string& answer);

protected:
    void Deliver(const CXmlNode& method, const TAlert& alert) override;

private:
    /// Where the script's answer stands in what vbsrun prints.
    struct TAnswer {
        int status = 0;
        std::string message;
    };
    static TAnswer ParseAnswer(std::string_view output);

    bool IsExhausted(const std::string& account) const;

    std::vector<std::string> m_exhaustedAccounts;
    int m_failureCount = 0;
    CClock::SteadyTime m_pauseStart{};

    static std::atomic<uint32_t> s_sequence;
};
