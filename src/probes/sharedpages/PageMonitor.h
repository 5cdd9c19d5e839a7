#pragma once

#include "probes/sharedpages/CommonSettings.h"
#include "widgets/Sheet.h"

#include <QCoreApplication>

/// The first page of every service: its name, whether it is polled, and when.
class CPageMonitor : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CPageMonitor)

public:
    CPageMonitor(const QString& typeName, TCommonSettings& settings);

private:
    void OnButtonSchedule();

    TCommonSettings& m_settings;
};
