#pragma once

#include "alerting/AlertSender.h"

/// Shows the alert text in a pop-up on other computers of the local network, through `smbclient -M`, once for
/// each `account`. Success means that the program was started.
class CWinPopupSender : public CAlertSender {
    Q_DECLARE_TR_FUNCTIONS(CWinPopupSender)

public:
    explicit CWinPopupSender(TSenderContext context);

    /// Sends a fixed text. False when the program could not be started.
    bool TestSend(const std::string& recipient);

protected:
    void Deliver(const CXmlNode& method, const TAlert& alert) override;

private:
    bool Start(const std::string& recipient, std::string text) const;
};
