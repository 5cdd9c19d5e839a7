#include "alerting/WinPopupSender.h"

#include "platform/Language.h"
#include "platform/Process.h"

#include <fmt/format.h>

CWinPopupSender::CWinPopupSender(TSenderContext context)
    : CAlertSender(kMethodWinPopup, tr("WinPopup"),
                   tr("Quorvane sends messages by using the \"smbclient -M\" command of Samba."), std::move(context)) {}

bool CWinPopupSender::TestSend(const std::string& recipient) {
    Initialize();
    return Start(recipient, "Quorvane WinPopup Test");
}

void CWinPopupSender::Deliver(const CXmlNode& method, const TAlert& alert) {
    const auto options = Options();
    const std::string& body = IsKorean() ? options->winpopup_body_kr : options->winpopup_body_en;
    const std::string text = ExpandMessage(body, TMessageValues::Of(alert));
    for (int i = 0; i < method.ChildCount(); ++i) {
        const CXmlNode* child = method.GetChild(i);
        if (!child->IsElement())
            continue;
        const std::string& recipient = child->GetAttribute("value");
        const bool started = Start(recipient, text);
        WriteAlertLog(alert, !started,
                      fmt::format("{}. Recipient:{} {}", started ? "Success" : "Failure", recipient, KindText(alert)));
    }
}

bool CWinPopupSender::Start(const std::string& recipient, std::string text) const {
    if (LooksLikeOption(recipient))
        return false;
    try {
        // The message is read from standard input; -N: no password is asked for.
        StartDetached({.program = "smbclient", .arguments = {"-N", "-M", recipient}, .input = std::move(text)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
