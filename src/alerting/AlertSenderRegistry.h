#pragma once

#include "alerting/AlertSender.h"
#include "core/settings/ProcessWide.h"

#include <array>

/// The seven senders, by method id. The job engine hands it each decided alert.
class CAlertSenderRegistry : public CAlertDelivery, public CProcessWide<CAlertSenderRegistry> {
public:
    explicit CAlertSenderRegistry(const TSenderContext& context);
    ~CAlertSenderRegistry() override;

    /// Null for an id that is no method.
    CAlertSender* GetSender(int methodId) const;

    void Initialize() override;
    void Send(int methodId, const CNotifyGroupConfig& group, const TAlert& alert) override;
    void OnCycleEnded() override;

private:
    std::shared_ptr<CAlertLogDb> m_log;
    std::array<std::unique_ptr<CAlertSender>, kMethodCount> m_senders;
};
