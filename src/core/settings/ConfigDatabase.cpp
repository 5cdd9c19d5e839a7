#include "core/settings/ConfigDatabase.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Notice.h"

namespace {

std::string CutToCharacters(const std::string& text, size_t count) {
    return QString::fromStdU32String(ToQString(text).toStdU32String().substr(0, count)).toStdString();
}

/// Tells a failure of the work, or only the first of them where `told` is given.
bool TryAndTell(const QString& message, const std::function<void()>& work, std::atomic<bool>* told = nullptr) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        if (!told || !told->exchange(true))
            PostNotice(Fill(message, error.what()), TNotice::Level::Error);
        return false;
    }
}

} // namespace

bool CConfigDatabase::TryStore(const std::function<void()>& work) {
    return TryAndTell(tr("The change could not be stored.\n\n%1"), [&] { Transaction(work); });
}

bool CConfigDatabase::TryRead(const std::function<void()>& work) {
    return TryAndTell(tr("The configuration could not be read.\n\n%1"), work, &m_readTroubleTold);
}

void CConfigDatabase::CheckWhole() {
    std::string verdict;
    Query("PRAGMA quick_check(1)", {}, [&](const CSqlRow& row) { verdict = row.Text(0); });
    if (verdict != "ok")
        throw CDatabaseError(fmt::format("{}: {} {}", File().string(), ErrorText(kErrorFileCorrupt), verdict));
}

void CConfigDatabase::LoadNotifications(std::map<int, TNotificationRow>& rows) {
    Query("SELECT id, name, config FROM notifications", {}, [&](const CSqlRow& row) {
        rows.emplace(row.Int(0), TNotificationRow{row.Text(1), row.Text(2)});
    });
}

void CConfigDatabase::LoadDevices(std::map<int, TDeviceRow>& rows) {
    Query("SELECT id, group_name, name, ip, description, type FROM devices", {}, [&](const CSqlRow& row) {
        rows.emplace(row.Int(0), TDeviceRow{row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Int(5)});
    });
}

void CConfigDatabase::LoadServices(std::map<int, TServiceRow>& rows) {
    Query("SELECT id, device_id, name, config FROM services", {}, [&](const CSqlRow& row) {
        rows.emplace(row.Int(0), TServiceRow{row.Int(1), row.Text(2), row.Text(3)});
    });
}

void CConfigDatabase::LoadReportTasks(std::map<int, TReportTask>& rows) {
    Query("SELECT id, name, description, rpttype, doctype, idlist FROM reportschtasks", {}, [&](const CSqlRow& row) {
        rows.emplace(row.Int(0), TReportTask{CutToCharacters(row.Text(1), kMaxTaskName),
                                             CutToCharacters(row.Text(2), kMaxTaskDescription),
                                             static_cast<ReportPeriod>(row.Int(3)),
                                             static_cast<ReportFormat>(row.Int(4)), row.Text(5)});
    });
}

void CConfigDatabase::LoadHtmlViewTasks(std::map<int, THtmlViewTask>& rows) {
    Query("SELECT id, name, description, idlist FROM htmlschtasks", {}, [&](const CSqlRow& row) {
        rows.emplace(row.Int(0), THtmlViewTask{CutToCharacters(row.Text(1), kMaxTaskName),
                                               CutToCharacters(row.Text(2), kMaxTaskDescription), row.Text(3)});
    });
}

int CConfigDatabase::FindDeviceId(std::string_view groupName, std::string_view address) {
    return QueryId("SELECT id FROM devices WHERE group_name = ? AND ip = ?", {groupName, address});
}

std::optional<std::string> CConfigDatabase::ReadServiceConfig(int serviceId) {
    std::optional<std::string> config;
    Query("SELECT config FROM services WHERE id = ? AND config IS NOT NULL", {serviceId},
          [&](const CSqlRow& row) { config = row.Text(0); });
    return config;
}

int CConfigDatabase::InsertRow(const TDeviceRow& row) {
    return Insert("INSERT INTO devices (group_name, name, ip, description, type) VALUES (?, ?, ?, ?, ?)",
                  {row.groupName, row.name, row.address, row.description, row.iconType});
}

int CConfigDatabase::InsertRow(const TServiceRow& row) {
    return Insert("INSERT INTO services (device_id, name, config) VALUES (?, ?, ?)",
                  {row.deviceId, row.typeName, row.config});
}

int CConfigDatabase::InsertRow(const TNotificationRow& row) {
    return Insert("INSERT INTO notifications (name, config) VALUES (?, ?)", {row.name, row.config});
}

int CConfigDatabase::InsertRow(const TReportTask& row) {
    return Insert(
        "INSERT INTO reportschtasks (name, description, rpttype, doctype, idlist) VALUES (?, ?, ?, ?, ?)",
        {row.name, row.description, static_cast<int>(row.rpttype), static_cast<int>(row.doctype), row.idlist});
}

int CConfigDatabase::InsertRow(const THtmlViewTask& row) {
    return Insert("INSERT INTO htmlschtasks (name, description, idlist) VALUES (?, ?, ?)",
                  {row.name, row.description, row.idlist});
}

void CConfigDatabase::UpdateRow(int id, const TDeviceRow& row) {
    Execute("UPDATE devices SET group_name = ?, name = ?, ip = ?, description = ?, type = ? WHERE id = ?",
            {row.groupName, row.name, row.address, row.description, row.iconType, id});
}

void CConfigDatabase::UpdateRow(int id, const TNotificationRow& row) {
    Execute("UPDATE notifications SET name = ?, config = ? WHERE id = ?", {row.name, row.config, id});
}

void CConfigDatabase::UpdateRow(int id, const TReportTask& row) {
    Execute("UPDATE reportschtasks SET name = ?, description = ?, rpttype = ?, doctype = ?, idlist = ? WHERE id = ?",
            {row.name, row.description, static_cast<int>(row.rpttype), static_cast<int>(row.doctype), row.idlist, id});
}

void CConfigDatabase::UpdateRow(int id, const THtmlViewTask& row) {
    Execute("UPDATE htmlschtasks SET name = ?, description = ?, idlist = ? WHERE id = ?",
            {row.name, row.description, row.idlist, id});
}

void CConfigDatabase::UpdateServiceConfig(int serviceId, std::string_view config) {
    Execute("UPDATE services SET config = ? WHERE id = ?", {config, serviceId});
}

void CConfigDatabase::RenameServiceType(std::string_view from, std::string_view to) {
    Execute("UPDATE services SET name = ? WHERE name = ? COLLATE NOCASE", {to, from});
}

void CConfigDatabase::DeleteDevice(int id) {
    Transaction([&] {
        Execute("DELETE FROM services WHERE device_id = ?", {id});
        Execute("DELETE FROM devices WHERE id = ?", {id});
    });
}

void CConfigDatabase::DeleteService(int id) {
    Execute("DELETE FROM services WHERE id = ?", {id});
}

void CConfigDatabase::DeleteNotification(int id) {
    Execute("DELETE FROM notifications WHERE id = ?", {id});
}

void CConfigDatabase::DeleteReportTask(int id) {
    Execute("DELETE FROM reportschtasks WHERE id = ?", {id});
}

void CConfigDatabase::DeleteHtmlViewTask(int id) {
    Execute("DELETE FROM htmlschtasks WHERE id = ?", {id});
}
