#pragma once

#include "alerting/AlertSender.h"

/// Hands each alert text to the SMS gateway, which delivers it later to a mobile phone or pager. The row of a
/// message is written when the gateway reports its result, on the gateway's thread.
class CSmsInterSender : public CAlertSender {
    Q_DECLARE_TR_FUNCTIONS(CSmsInterSender)

public:
    explicit CSmsInterSender(TSenderContext context);

    /// Registers for the gateway's results.
    void Initialize() override;

    /// Initialize, then a fixed text to `phone`. The message id, or 0 when the gateway refused it.
    uint32_t TestSend(const std::string& serviceText, const std::string& phone);

    /// The message id, or 0 when the gateway refused it; then the failure is in the alert log.
    uint32_t QueueMessage(const std::string& gatewayService, const std::string& serviceText, const std::string& phone,
                          const std::string& message, AlertDecision kind);

    /// Messages whose result has not arrived.
    static size_t PendingCount();

protected:
    void Deliver(const CXmlNode& method, const TAlert& alert) override;

private:
    static void OnGatewayResult(uint32_t id, int32_t status, int32_t error, int32_t attempts, int32_t duration, int32_t,
                                int32_t);

    bool m_ready = false;
};
