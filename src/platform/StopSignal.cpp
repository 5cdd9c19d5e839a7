#include "platform/StopSignal.h"

#include "platform/Errors.h"

#include <sys/eventfd.h>

namespace {
thread_local const CStopSignal* threadStop = nullptr;
}

CStopSignal::CStopSignal() : m_event(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (!m_event)
        ThrowErrno("eventfd");
}

void CStopSignal::Raise() {
    m_raised = true;
    eventfd_write(m_event.Get(), 1);
}

void CStopSignal::Reset() {
    eventfd_t count = 0;
    eventfd_read(m_event.Get(), &count);
    m_raised = false;
}

CStopSignal& MonitoringStop() {
    static CStopSignal signal;
    return signal;
}

const CStopSignal& CurrentStop() {
    return threadStop ? *threadStop : MonitoringStop();
}

CStopScope::CStopScope(const CStopSignal& signal) : m_outer(std::exchange(threadStop, &signal)) {}

CStopScope::~CStopScope() {
    threadStop = m_outer;
}
