#include "core/model/StationDoc.h"
#include "platform/Clock.h"

void CStationDoc::LoadAsync() {
    if (std::exchange(m_loading, true))
        return;
    emit LoadStarted();
    m_loadThread = std::jthread([this] {
        ReadModel();
        m_attachSlice.Post();
    });
}

void CStationDoc::Load() {
    if (std::exchange(m_loading, true))
        return;
    emit LoadStarted();
    ReadModel();
    while (AttachNext()) {
    }
    FinishLoad();
}

// A table that cannot be read does not keep the others from loading.
void CStationDoc::ReadModel() {
    CConfigDatabase& database = Database();
    database.TryRead([&] { database.LoadNotifications(m_stored.notifications); });
    database.TryRead([&] { database.LoadDevices(m_stored.devices); });
    database.TryRead([&] { database.LoadServices(m_stored.services); });
    database.TryRead([&] { database.LoadReportTasks(m_stored.reportTasks); });
    database.TryRead([&] { database.LoadHtmlViewTasks(m_stored.htmlViewTasks); });
}

void CStationDoc::AttachSlice() {
    if (m_loadThread.joinable())
        m_loadThread.join();
    const CStopwatch stopwatch;
    while (AttachNext()) {
        if (stopwatch.Elapsed() >= kEventSlice)
            return m_attachSlice.Post();
    }
    FinishLoad();
}

bool CStationDoc::AttachNext() {
    if (!m_stored.notifications.empty()) {
        const auto row = m_stored.notifications.extract(m_stored.notifications.begin());
        if (!FindNotificationGroup(row.key()))
            AttachNotificationGroup(row.key(), row.mapped(), 0);
    } else if (!m_stored.devices.empty()) {
        const auto row = m_stored.devices.extract(m_stored.devices.begin());
        if (!FindDevice(row.key()))
            AttachDevice(row.key(), row.mapped(), 0);
    } else if (!m_stored.services.empty()) {
        auto row = m_stored.services.extract(m_stored.services.begin());
        CDeviceNode* device = FindDevice(row.mapped().deviceId);
        if (device && !FindService(row.key()))
            AttachService(row.key(), std::move(row.mapped()), *device, 0);
    } else {
        return false;
    }
    return true;
}

void CStationDoc::FinishLoad() {
    m_reportTasks.merge(m_stored.reportTasks);
    m_htmlViewTasks.merge(m_stored.htmlViewTasks);
    m_stored = {};
    m_loading = false;
    emit Loaded();
}
