#include "alerting/SmsSender.h"

#include "base/Text.h"
#include "script/evo/Evo.h"

std::atomic<uint32_t> CSmsSender::s_sequence = 0;

namespace {

constexpr const char* kTestText = "Quorvane SMS TEST";

} // namespace

CSmsSender::CSmsSender(TSenderContext context)
    : CAlertSender(kMethodSms, tr("SMS Korea"),
                   tr("Quorvane sends messages to mobile phones. You can use it only in Korea, South."),
                   std::move(context)) {
    s_sequence = 0;
}

void CSmsSender::Initialize() {
    m_exhaustedAccounts.clear();
    m_failureCount = 0;
}

bool CSmsSender::TestSend(const std::string& phone, std::string& answer) {
    Initialize();
    return SendSms(phone, kTestText, answer);
}

void CSmsSender::Deliver(const CXmlNode& method, const TAlert& alert) {
    const auto options = Options();
    const std::string text = ExpandMessage(options->sms_body, TMessageValues::Of(alert));
    for (int i = 0; i < method.ChildCount(); ++i) {
        const CXmlNode* child = method.GetChild(i);
        if (!child->IsElement())
            continue;
        const std::string& phone = child->GetAttribute("phone");
        if (IsExhausted(options->sms_id)) {
            WriteAlertLog(alert, true,
                          Fill(tr("Id:%1 Phone:%2 Not enough coins"), options->sms_id, phone).toStdString());
            continue;
        }
        if (m_failureCount >= kPauseAfter) {
            if (Context().clock->Steady() - m_pauseStart > kPause) {
                m_failureCount = 0;
            } else {
                const QString pause = Fill(tr("Sending notification message has been failed %1 times contiuously. So "
                                              "do not send this notification message."),
                                           m_failureCount);
                WriteAlertLog(alert, true, fmt::format("Failure. Phone:{} {} {}", phone, pause, KindText(alert)));
                continue;
            }
        }
        std::string answer;
        const bool sent = SendSms(phone, text, answer);
        WriteAlertLog(alert, !sent,
                      fmt::format("{}. Phone:{} {} {}", sent ? "Success" : "Failure", phone, answer, KindText(alert)));
    }
}

bool CSmsSender::SendSms(const std::string& phone, const std::string& text, std::string& answer) {
    const auto options = Options();
    CEvo script;
    // The words go over as a list, so that no quote in a reply can shift them.
    const HResult run = script.Start(Context().programFolder / "smscall.vbs",
                                     {std::to_string(++s_sequence), options->sms_id, options->sms_sender, phone, text,
                                      options->sms_phone1, options->sms_phone2, options->sms_phone3});
    script.Stop();
    if (run != hr::kOk) {
        const TScriptFault& fault = script.Fault();
        answer = fmt::format("File:{}, Line:{}, Error:{:08x}, Desc:{}", fault.source, fault.line,
                             static_cast<uint32_t>(fault.code), fault.description);
        return false;
    }
    const TScriptResults& results = script.Results();
    answer = results.message;
    if (results.status == kFailed) {
        if (++m_failureCount == kPauseAfter)
            m_pauseStart = Context().clock->Steady();
    } else if (results.status == kAccepted || results.status == kAcceptedToo) {
        m_failureCount = 0;
        return true;
    } else if (std::ranges::find(kNoCredit, results.status) != std::end(kNoCredit)) {
        m_exhaustedAccounts.push_back(options->sms_id);
    }
    return false;
}

bool CSmsSender::IsExhausted(const std::string& account) const {
    return std::ranges::find(m_exhaustedAccounts, account) != m_exhaustedAccounts.end();
}
