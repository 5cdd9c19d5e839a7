#pragma once

#include "core/model/NotifyGroupConfig.h"
#include "core/model/PollResult.h"

/// A decided alert, with the names that its service had at that moment.
struct TAlert {
    CPollResult result;
    std::string groupName;
    std::string deviceName; ///< may be empty
    std::string address;
    std::string typeName;
    std::string serviceName; ///< "type" or "type/sub-name"
};

/// The senders, as the job engine sees them.
class CAlertDelivery {
public:
    virtual ~CAlertDelivery() = default;

    /// Called on the user-interface thread when monitoring starts.
    virtual void Initialize() = 0;

    /// Called on the alert thread for each method of the service's notification group, in use or not, known or not.
    virtual void Send(int methodId, const CNotifyGroupConfig& group, const TAlert& alert) = 0;

    /// Called on the alert thread after the alerts of each cycle, for what is to be tried again.
    virtual void OnCycleEnded() {}
};
