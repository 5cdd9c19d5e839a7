#pragma once

#include "core/settings/Database.h"
#include "core/settings/Tasks.h"

#include <QCoreApplication>

#include <atomic>
#include <optional>

/// A row of `devices`. A server group has no row: it is the group name of its servers.
struct TDeviceRow {
    std::string groupName;
    std::string name;
    std::string address;
    std::string description;
    int iconType = 0;

    bool operator==(const TDeviceRow&) const = default;
};

struct TServiceRow {
    int deviceId = 0;
    std::string typeName;
    std::string config;
};

struct TNotificationRow {
    std::string name;
    std::string config;
};

/// monitor.bin: every statement on the tables of the model. Rows are keyed by their ids, which are never
/// given twice. Only TryStore does not throw.
class CConfigDatabase : public CDatabase {
    Q_DECLARE_TR_FUNCTIONS(CConfigDatabase)

public:
    using CDatabase::CDatabase;

    /// Runs `work` as one transaction. When it fails, tells the user why and returns false.
    bool TryStore(const std::function<void()>& work);

    /// Runs `work`, which keeps what it has read. When it fails, tells the user why, unless a read has been told
    /// of already, and returns false.
    bool TryRead(const std::function<void()>& work);

    /// Reads every page of the file. Throws a CDatabaseError that names the first damage.
    void CheckWhole();

    void LoadNotifications(std::map<int, TNotificationRow>& rows);
    void LoadDevices(std::map<int, TDeviceRow>& rows);
    void LoadServices(std::map<int, TServiceRow>& rows);
    void LoadReportTasks(std::map<int, TReportTask>& rows);
    void LoadHtmlViewTasks(std::map<int, THtmlViewTask>& rows);

    /// 0 when there is no such server.
    int FindDeviceId(std::string_view groupName, std::string_view address);
    std::optional<std::string> ReadServiceConfig(int serviceId);

    int InsertRow(const TDeviceRow& row);
    int InsertRow(const TServiceRow& row);
    int InsertRow(const TNotificationRow& row);
    int InsertRow(const TReportTask& row);
    int InsertRow(const THtmlViewTask& row);

    void UpdateRow(int id, const TDeviceRow& row);
    void UpdateRow(int id, const TNotificationRow& row);
    void UpdateRow(int id, const TReportTask& row);
    void UpdateRow(int id, const THtmlViewTask& row);
    void UpdateServiceConfig(int serviceId, std::string_view config);
    void RenameServiceType(std::string_view from, std::string_view to);

    /// With its services.
    void DeleteDevice(int id);
    void DeleteService(int id);
    void DeleteNotification(int id);
    void DeleteReportTask(int id);
    void DeleteHtmlViewTask(int id);

private:
    /// The damage of a file is told once, however many of its tables cannot be read.
    std::atomic<bool> m_readTroubleTold = false;
};
