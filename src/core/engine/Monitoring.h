#pragma once

#include "core/engine/MonitorEngine.h"
#include "core/engine/PollingLogWriter.h"

/// Switches monitoring on and off, and takes each result down its road: into the log, into the model, and to
/// the alert decision. Windows call it, and follow the signals of the document. It must go before the document.
class CMonitoring {
public:
    explicit CMonitoring(CStationDoc& doc, CClock& clock = SystemClock());

    /// Stops, and waits for the threads.
    ~CMonitoring();

    /// False while the engine runs or is still stopping, and when it fails to start.
    bool Start();

    /// When it returns, every result that was applied is in the day files, and no other will follow. The threads
    /// may take until their polls end: the engine then signals Stopped.
    void Stop();

    CMonitorEngine& Engine() { return m_engine; }
    CPollingLogWriter& LogWriter() { return m_logWriter; }

private:
    void OnResult(const CPollResult& result);
    void OnCycleEnded(int failingServices);

    CStationDoc& m_doc;
    CPollingLogWriter m_logWriter;
    CMonitorEngine m_engine;
};
