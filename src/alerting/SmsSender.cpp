#include "alerting/SmsSender.h"

#include "base/Text.h"
#include "platform/Process.h"

std::atomic<uint32_t> CSmsSender::s_sequence = 0;

namespace {

constexpr std::chrono::seconds kScriptTime{60};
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
    if (LooksLikeOption(phone)) {
        answer = tr("A phone number may not begin with \"-\".").toStdString();
        return false;
    }
    const auto options = Options();
    const std::string sequence = std::to_string(++s_sequence);
    const TCommand command{
        .program = Context().programFolder / "vbsrun",
        .arguments = {(Context().programFolder / "smscall.vbs").string(), sequence, options->sms_id,
                      options->sms_sender, phone, text, options->sms_phone1, options->sms_phone2, options->sms_phone3},
    };
    TProcessResult run;
    try {
        run = RunProcess(command, CDeadline(kScriptTime));
    } catch (const std::exception& error) {
        answer = error.what();
        return false;
    }
    if (run.exitCode != 0) {
        // The script did not run, or raised an error: vbsrun says where.
        answer = std::string(Trim(run.errorOutput.empty() ? run.output : run.errorOutput));
        return false;
    }
    const TAnswer script = ParseAnswer(run.output);
    answer = script.message;
    if (script.status == kFailed) {
        if (++m_failureCount == kPauseAfter)
            m_pauseStart = Context().clock->Steady();
    } else if (script.status == kAccepted || script.status == kAcceptedToo) {
        m_failureCount = 0;
        return true;
    } else if (std::ranges::find(kNoCredit, script.status) != std::end(kNoCredit)) {
        m_exhaustedAccounts.push_back(options->sms_id);
    }
    return false;
}

// The script leaves its answer in Results.Status and Results.Message, which vbsrun prints as the lines
// "Status=..." and "Message=...". A status that the script never set is 0.
CSmsSender::TAnswer CSmsSender::ParseAnswer(std::string_view output) {
    TAnswer answer;
    for (const std::string& line : Split(output, '\n')) {
        const std::string_view text = Trim(line, "\r");
        if (text.starts_with("Status="))
            answer.status = LeadingInt(text.substr(7));
        else if (text.starts_with("Message="))
            answer.message = text.substr(8);
    }
    return answer;
}

bool CSmsSender::IsExhausted(const std::string& account) const {
    return std::ranges::find(m_exhaustedAccounts, account) != m_exhaustedAccounts.end();
}
