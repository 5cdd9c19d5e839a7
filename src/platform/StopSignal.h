#pragma once

#include "platform/Descriptor.h"

#include <atomic>

/// A flag that can be waited for together with sockets. Any thread may raise it.
class CStopSignal {
public:
    CStopSignal();

    void Raise();
    void Reset();
    bool IsRaised() const { return m_raised; }

    /// Readable while the signal is raised.
    int Descriptor() const { return m_event.Get(); }

private:
    CDescriptor m_event;
    std::atomic<bool> m_raised = false;
};

/// Raised while monitoring stops, and reset when its threads have ended. It cuts every poll and delivery short.
CStopSignal& MonitoringStop();

/// The signal that ends the requests of this thread: MonitoringStop(), unless a CStopScope names another.
const CStopSignal& CurrentStop();

/// Puts the requests of this thread under another signal, such as the one behind a dialog's Stop button.
class CStopScope {
public:
    explicit CStopScope(const CStopSignal& signal);
    ~CStopScope();
    CStopScope(const CStopScope&) = delete;
    CStopScope& operator=(const CStopScope&) = delete;

private:
    const CStopSignal* m_outer;
};
