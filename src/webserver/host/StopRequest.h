#pragma once

#include "platform/NamedEvent.h"

/// What ends a running host: `webhost -stop`, SIGTERM, SIGINT or SIGHUP. Failures are CSystemErrors.
class CStopRequest {
public:
    /// Does nothing when no host listens.
    static void Send();

    /// Listens from now on. To be made before any thread, which would otherwise take the signals.
    CStopRequest();

    void Wait();

private:
    CNamedEvent m_event;
    CDescriptor m_signals;
};
