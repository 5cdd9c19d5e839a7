#include "probes/sharedpages/ScheduleDlg.h"

#include "widgets/Messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>

CScheduleDlg::CScheduleDlg(TSchedule schedule, QWidget* parent)
    : CFormDialog(tr("Scheduling"), parent, THelpTopic{"svc_common.htm#schedule"}), m_schedule(std::move(schedule)) {
    AddDays();
    AddHours();
}

void CScheduleDlg::AddDays() {
    Form().AddGroup(tr("Day of Week"));
    const QButtonGroup* type =
        Form().AddRadios("dayType", {tr("7 days a week"), tr("Selected days of the week")}, m_schedule.dayType);
    std::vector<QWidget*> boxes;
    for (int day = 0; day < kDaysInWeek; ++day) {
        m_days[day] = m_schedule.IsMarked(day);
        boxes.push_back(BindCheck(("day" + std::to_string(day)).c_str(), WeekdayNames()[day], m_days[day]));
    }
    EnableWith(type->button(kSelectedDays), {Form().AddRow(SideBySide(boxes))});
}

void CScheduleDlg::AddHours() {
    if (m_schedule.startHour <= 0 || m_schedule.endHour <= 0) {
        m_schedule.startHour = TSchedule().startHour;
        m_schedule.endHour = TSchedule().endHour;
    }
    Form().AddGroup(tr("Time of Day"));
    const QButtonGroup* type = Form().AddRadios("timeType", {tr("24 hours a day"), tr("Between")}, m_schedule.timeType);
    QWidget* hours = SideBySide({BindNumber("startHour", m_schedule.startHour, 1, 24), MakeNote(tr("and")),
                                 BindNumber("endHour", m_schedule.endHour, 1, 24)});
    EnableWith(type->button(1), {Form().AddRow(hours)});
}

void CScheduleDlg::accept() {
    if (m_schedule.dayType == kSelectedDays && std::ranges::count(m_days, true) == 0) {
        ShowError(this, tr("Please select day."));
        return;
    }
    m_schedule.dayMask.clear();
    for (const bool marked : m_days)
        m_schedule.dayMask += marked ? 'T' : 'F';
    CFormDialog::accept();
}
