#include "alerting/AlertSenderRegistry.h"

#include "alerting/EmailSender.h"
#include "alerting/ExeSender.h"
#include "alerting/SmsInterSender.h"
#include "alerting/SmsSender.h"
#include "alerting/SoundSender.h"
#include "alerting/WinPopupSender.h"

CAlertSenderRegistry::CAlertSenderRegistry(const TSenderContext& context)
    : m_log(context.log), m_senders{std::make_unique<CWinPopupSender>(context), std::make_unique<CEmailSender>(context),
                                    std::make_unique<CSmsSender>(context),      std::make_unique<CSoundSender>(context),
                                    std::make_unique<CExeSender>(context),      std::make_unique<CVbsSender>(context),
                                    std::make_unique<CSmsInterSender>(context)} {}

CAlertSenderRegistry::~CAlertSenderRegistry() = default;

CAlertSender* CAlertSenderRegistry::GetSender(int methodId) const {
    return methodId >= 0 && methodId < kMethodCount ? m_senders[methodId].get() : nullptr;
}

void CAlertSenderRegistry::Initialize() {
    for (const auto& sender : m_senders)
        sender->Initialize();
}

void CAlertSenderRegistry::Send(int methodId, const CNotifyGroupConfig& group, const TAlert& alert) {
    if (CAlertSender* sender = GetSender(methodId))
        sender->Send(group, alert);
}

void CAlertSenderRegistry::OnCycleEnded() {
    if (m_log)
        m_log->WriteHeld();
}
