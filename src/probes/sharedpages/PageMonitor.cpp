#include "probes/sharedpages/PageMonitor.h"

#include "probes/sharedpages/ScheduleDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CPageMonitor::CPageMonitor(const QString& typeName, TCommonSettings& settings)
    : CSheetPage(tr("Monitoring"), THelpTopic{"svc_common.htm#monitor"}), m_settings(settings) {
    AddGroup(tr("Service name"), tr("A name tells this service from the server's others of the same type."));
    AddRow(SideBySide({MakeNote(typeName + " /"), BindText("subName", settings.subName)}));

    AddGroup(tr("Polling"),
             tr("The service is polled once in each monitoring cycle, on the days and at the hours of its schedule."));
    AddRow(BindCheck("monitor", tr("Monitor"), settings.enabled));
    AddRow(MakeButton("scheduling", tr("&Scheduling..."), [this] { OnButtonSchedule(); }));
}

void CPageMonitor::OnButtonSchedule() {
    if (CScheduleDlg dialog(m_settings.schedule, this); dialog.exec() == QDialog::Accepted)
        m_settings.schedule = dialog.Schedule();
}
