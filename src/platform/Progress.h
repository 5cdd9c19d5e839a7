#pragma once

#include "platform/StopSignal.h"

#include <QString>

#include <cstdint>
#include <mutex>

/// How far a long piece of work has come, and whether it is to stop. The worker writes, a window reads.
class CProgress {
public:
    struct TState {
        QString text;
        int64_t done = 0;
        int64_t total = 0; ///< 0 while it is unknown
    };

    void SetText(const QString& text) {
        const std::scoped_lock lock(m_mutex);
        m_state.text = text;
    }

    void SetCount(int64_t done, int64_t total) {
        const std::scoped_lock lock(m_mutex);
        m_state.done = done;
        m_state.total = total;
    }

    TState State() const {
        const std::scoped_lock lock(m_mutex);
        return m_state;
    }

    CStopSignal& Stop() { return m_stop; }
    bool IsStopped() const { return m_stop.IsRaised(); }

private:
    mutable std::mutex m_mutex;
    TState m_state;
    CStopSignal m_stop;
};
