#include "core/engine/Monitoring.h"

CMonitoring::CMonitoring(CStationDoc& doc, CClock& clock)
    : m_doc(doc), m_logWriter(doc.Env(), clock), m_engine(doc, clock) {
    QObject::connect(&m_engine, &CMonitorEngine::ResultArrived,
                     [this](const CPollResult& result) { OnResult(result); });
    QObject::connect(&m_engine, &CMonitorEngine::LateResultArrived,
                     [this](int serviceId) { m_logWriter.FlushService(serviceId); });
    QObject::connect(&m_engine, &CMonitorEngine::CycleEnded, [this](int failing) { OnCycleEnded(failing); });
}

CMonitoring::~CMonitoring() {
    Stop();
}

bool CMonitoring::Start() {
    if (!m_engine.Start())
        return false;
    m_logWriter.OpenToday();
    m_doc.OnMonitoringStarted();
    return true;
}

void CMonitoring::Stop() {
    m_engine.Stop();
    m_logWriter.Close();
    m_doc.OnMonitoringStopped();
}

void CMonitoring::OnResult(const CPollResult& result) {
    m_logWriter.Add(result);
    m_doc.ApplyPollResult(result);
    m_engine.OnPollResult(result);
}

void CMonitoring::OnCycleEnded(int failingServices) {
    m_logWriter.OnCycleEnded();
    m_doc.OnCycleEnded(failingServices);
}
