#pragma once

#include "updater/actions/UpdateAction.h"

#include <string>

/// Stops or starts a system service through `service`.
class CServiceAction : public CUpdateAction {
    Q_DECLARE_TR_FUNCTIONS(CServiceAction)

public:
    enum class Command { Stop, Start };

    /// False for what `service` would take for a path or an option.
    static bool IsServiceName(std::string_view name);

    CServiceAction(Command command, std::string name, std::string displayName);

private:
    bool Perform(CUpdateObserver& observer) override;

    Command m_command;
    std::string m_name;
    std::string m_displayName;
};
