#pragma once

#include "probes/sharedpages/CommonSettings.h"
#include "widgets/Sheet.h"

#include <QCoreApplication>

#include <array>

/// Edits the days and hours on which a service is polled.
class CScheduleDlg : public CFormDialog {
    Q_DECLARE_TR_FUNCTIONS(CScheduleDlg)

public:
    CScheduleDlg(TSchedule schedule, QWidget* parent);

    const TSchedule& Schedule() const { return m_schedule; }

    void accept() override;

private:
    void AddDays();
    void AddHours();

    TSchedule m_schedule;
    std::array<bool, kDaysInWeek> m_days{};
};
