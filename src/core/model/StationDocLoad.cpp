#include "core/model/StationDoc.h"
#include "platform/Clock.h"

/// The rows of monitor.bin that are still to be attached.
struct CStationDoc::TStoredModel {
    std::map<int, TNotificationRow> notifications;
    std::map<int, TDeviceRow> devices;
    std::map<int, TServiceRow> services;
    std::map<int, TReportTask> reportTasks;
    std::map<int, THtmlViewTask> htmlViewTasks;
};

void CStationDoc::LoadAsync() {
    if (std::exchange(m_loading, true))
        return;
    emit LoadStarted();
    m_loadThread = std::jthread([this] { PostAttach(ReadModel()); });
}

void CStationDoc::Load() {
    if (std::exchange(m_loading, true))
        return;
    emit LoadStarted();
    const std::shared_ptr<TStoredModel> stored = ReadModel();
    while (AttachNext(*stored)) {
    }
    FinishLoad(*stored);
}

// A table that cannot be read does not keep the others from loading.
std::shared_ptr<CStationDoc::TStoredModel> CStationDoc::ReadModel() const {
    auto stored = std::make_shared<TStoredModel>();
    CConfigDatabase& database = Database();
    database.TryRead([&] { database.LoadNotifications(stored->notifications); });
    database.TryRead([&] { database.LoadDevices(stored->devices); });
    database.TryRead([&] { database.LoadServices(stored->services); });
    database.TryRead([&] { database.LoadReportTasks(stored->reportTasks); });
    database.TryRead([&] { database.LoadHtmlViewTasks(stored->htmlViewTasks); });
    return stored;
}

void CStationDoc::PostAttach(const std::shared_ptr<TStoredModel>& stored) {
    const auto attachSlice = [this, stored] {
        const CStopwatch stopwatch;
        while (stopwatch.Elapsed() < kEventSlice) {
            if (!AttachNext(*stored))
                return FinishLoad(*stored);
        }
        PostAttach(stored);
    };
    QMetaObject::invokeMethod(this, attachSlice, Qt::QueuedConnection);
}

bool CStationDoc::AttachNext(TStoredModel& stored) {
    if (!stored.notifications.empty()) {
        const auto row = stored.notifications.extract(stored.notifications.begin());
        if (!FindNotificationGroup(row.key()))
            AttachNotificationGroup(row.key(), row.mapped(), 0);
    } else if (!stored.devices.empty()) {
        const auto row = stored.devices.extract(stored.devices.begin());
        if (!FindDevice(row.key()))
            AttachDevice(row.key(), row.mapped(), 0);
    } else if (!stored.services.empty()) {
        auto row = stored.services.extract(stored.services.begin());
        CDeviceNode* device = FindDevice(row.mapped().deviceId);
        if (device && !FindService(row.key()))
            AttachService(row.key(), std::move(row.mapped()), *device, 0);
    } else {
        return false;
    }
    return true;
}

void CStationDoc::FinishLoad(TStoredModel& stored) {
    m_reportTasks.merge(stored.reportTasks);
    m_htmlViewTasks.merge(stored.htmlViewTasks);
    m_loading = false;
    emit Loaded();
}
