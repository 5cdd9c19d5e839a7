#pragma once

#include "probes/sharedpages/CommonSettings.h"
#include "widgets/Sheet.h"

#include <QCoreApplication>

#include <map>

/// The second page of every service: who is alerted, on which conditions, and how often.
class CPageAlert : public CSheetPage {
    Q_DECLARE_TR_FUNCTIONS(CPageAlert)

public:
    CPageAlert(const NotificationNames& notifications, TCommonSettings& settings);

    bool OnApply() override;

private:
    void AddNotifications(const NotificationNames& notifications);
    void AddConditions();
    void AddInterval();
    QCheckBox* MakeCondition(AlertCondition condition, const char* name, const QString& text);
    void ClearConflicts(AlertCondition chosen);

    TCommonSettings& m_settings;
    QComboBox* m_notifications = nullptr;
    std::map<AlertCondition, QCheckBox*> m_conditions;
};
