#include "probes/framework/ConfigSheet.h"

#include "base/Text.h"
#include "probes/sharedpages/PageAlert.h"
#include "probes/sharedpages/PageMonitor.h"

#include <QLineEdit>

CConfigSheet::CConfigSheet(const QString& typeName, const NotificationNames& notifications, TCommonSettings& settings,
                           QWidget* parent)
    : CSheet(typeName, parent) {
    setObjectName("configSheet");
    AddPage<CPageMonitor>(typeName, settings);
    AddPage<CPageAlert>(notifications, settings);
}

void CProbePage::AddHostGroup(const std::string& host, const QString& note) {
    AddGroup(tr("IP"), note);
    auto* address = AddRow(new QLineEdit(ToQString(host)));
    address->setObjectName("host");
    address->setEnabled(false);
}

void CProbePage::AddPortGroup(std::string& port, const QString& note) {
    AddGroup(tr("Port"), note);
    m_port = AddRow(BindDigits("port", port));
}

bool CProbePage::CheckPort(QLineEdit* edit) {
    if (edit->text().isEmpty() || edit->text().toUShort() != 0)
        return true;
    return Refuse(tr("Please enter a port between 1 and 65535."), edit);
}
