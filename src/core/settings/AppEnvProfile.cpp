#include "base/Text.h"
#include "core/settings/AppEnv.h"
#include "platform/Profile.h"

#include <QDateTime>

namespace {

QDate ReadDate(const char* name) {
    const qint64 seconds = CProfile().value(name, QDateTime::currentSecsSinceEpoch()).toLongLong();
    return QDateTime::fromSecsSinceEpoch(seconds).date();
}

void WriteDate(const char* name, QDate date) {
    CProfile().setValue(name, date.startOfDay().toSecsSinceEpoch());
}

} // namespace

void CAppEnv::SetLanguage(Language language) {
    CProfile().setValue("language", static_cast<int>(language));
}

bool CAppEnv::XpMode() const {
    return CProfile().value("xp mode", 1).toInt() != 0;
}

void CAppEnv::SetXpMode(bool on) {
    CProfile().setValue("xp mode", on ? 1 : 0);
}

std::string CAppEnv::RecentNode() const {
    return CProfile().value("recent node", "test").toString().toStdString();
}

void CAppEnv::SetRecentNode(std::string_view key) {
    CProfile().setValue("recent node", ToQString(key));
}

int CAppEnv::NewDeviceMethod() const {
    return CProfile().value("newdevice method", 1).toInt();
}

void CAppEnv::SetNewDeviceMethod(int method) {
    CProfile().setValue("newdevice method", method);
}

std::string CAppEnv::LastIp0() const {
    return CProfile().value("ip0").toString().toStdString();
}

void CAppEnv::SetLastIp0(std::string_view address) {
    CProfile().setValue("ip0", ToQString(address));
}

std::string CAppEnv::LastIp1() const {
    return CProfile().value("ip1").toString().toStdString();
}

void CAppEnv::SetLastIp1(std::string_view range) {
    CProfile().setValue("ip1", ToQString(range));
}

// Profiles hold the name in this spelling.
int CAppEnv::ReportStyle() const {
    return CProfile().value("report sytle").toInt();
}

void CAppEnv::SetReportStyle(int style) {
    CProfile().setValue("report sytle", style);
}

int CAppEnv::ReportType() const {
    return CProfile().value("report type").toInt();
}

void CAppEnv::SetReportType(int type) {
    CProfile().setValue("report type", type);
}

QDate CAppEnv::ReportStartDate() const {
    return ReadDate("report start date");
}

void CAppEnv::SetReportStartDate(QDate date) {
    WriteDate("report start date", date);
}

QDate CAppEnv::ExportStartDate() const {
    return ReadDate("export start date");
}

void CAppEnv::SetExportStartDate(QDate date) {
    WriteDate("export start date", date);
}

QDate CAppEnv::ExportEndDate() const {
    return ReadDate("export end date");
}

void CAppEnv::SetExportEndDate(QDate date) {
    WriteDate("export end date", date);
}

int CAppEnv::ExportType() const {
    return CProfile().value("export type").toInt();
}

void CAppEnv::SetExportType(int type) {
    CProfile().setValue("export type", type);
}

std::string CAppEnv::ExportFile() const {
    return CProfile().value("export file").toString().toStdString();
}

void CAppEnv::SetExportFile(std::string_view file) {
    CProfile().setValue("export file", ToQString(file));
}
