#pragma once

#include "platform/StopSignal.h"

#include <poll.h>

#include <chrono>
#include <span>

/// When a request to a peer must be over: after its time-out, or as soon as the stop signal is raised.
class CDeadline {
public:
    explicit CDeadline(std::chrono::milliseconds timeout, const CStopSignal& stop = CurrentStop());

    std::chrono::milliseconds Remaining() const;
    const CStopSignal& Stop() const { return *m_stop; }

    /// Throws a CSystemError with kErrorAborted or kErrorTimeout when the request is over.
    void Check() const;

    /// Waits until the descriptor has one of the `poll` events; throws as Check does.
    void Wait(int descriptor, short events) const;

    /// Waits until one of the descriptors is ready, but for `slice` at most; throws as Check does.
    bool WaitAny(std::span<pollfd> descriptors, std::chrono::milliseconds slice = std::chrono::hours(1)) const;

private:
    std::chrono::steady_clock::time_point m_end;
    const CStopSignal* m_stop;
};
