#include "probes/sharedpages/PageAlert.h"

#include "base/Text.h"
#include "platform/Profile.h"
#include "widgets/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>

namespace {

constexpr int kMaxPolls = 32;
constexpr int kCountingConditions = kAlertOnRecentFailures | kAlertOnFailSequence;
constexpr const char* kAskKey = "ask";

/// Warns that nobody would be alerted. Accepted means that the user wants to choose a group after all.
class CNoNotificationDlg : public CFormDialog {
    Q_DECLARE_TR_FUNCTIONS(CNoNotificationDlg)

public:
    explicit CNoNotificationDlg(QWidget* parent) : CFormDialog(kProductName, parent) {
        Form().AddNote(tr("You did not select any notification.\nIf a notification is not set, Quorvane cannot send "
                          "message to you when detects service DOWN.\nSelect a notification?"));
        Form().AddRow(BindCheck("doNotAsk", tr("Do not ask next time"), m_doNotAsk));
        Buttons().setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    }

    ~CNoNotificationDlg() override { CProfile().setValue(kAskKey, m_doNotAsk ? 0 : 1); }

private:
    bool m_doNotAsk = false;
};

} // namespace

CPageAlert::CPageAlert(const NotificationNames& notifications, TCommonSettings& settings)
    : CSheetPage(tr("Alert"), THelpTopic{"svc_common.htm#alert"}), m_settings(settings) {
    AddNotifications(notifications);
    AddConditions();
    AddInterval();
}

void CPageAlert::AddNotifications(const NotificationNames& notifications) {
    AddGroup(tr("Notification"), tr("Quorvane sends notification when detects service DOWN by using specified "
                                    "notification.\nSelect a Notification(Notification Group) from the combo box."));
    m_notifications = AddRow(tr("Notifications :"), new QComboBox);
    m_notifications->setObjectName("notification");
    for (const auto& [id, name] : notifications)
        m_notifications->addItem(ToQString(name), id);
    m_notifications->setCurrentIndex(m_notifications->findData(m_settings.notification.id));
}

void CPageAlert::AddConditions() {
    TAlertRule& rule = m_settings.rule;
    AddGroup(tr("Alert condition"));
    AddRow(MakeCondition(kAlertOnEveryFailure, "everyFailure", tr("DOWN alert")));
    AddRow(MakeCondition(kAlertOnRecovery, "recovery", tr("UP alert")));

    QCheckBox* recent = MakeCondition(kAlertOnRecentFailures, "recent", tr("DOWN alert after service was down "));
    QSpinBox* failures = BindNumber("recentFailures", rule.recentFailures, 1, kMaxPolls);
    QSpinBox* results = BindNumber("recentResults", rule.recentResults, 1, kMaxPolls);
    AddRow(SideBySide({recent, failures, MakeNote(tr("times out of  recent")), results}));
    EnableWith(recent, {failures, results});

    QCheckBox* inARow = MakeCondition(kAlertOnFailSequence, "sequence", tr("DOWN alert after service was down"));
    QSpinBox* sequence = BindNumber("failSequence", rule.failSequence, std::clamp(rule.failSequence, 0, 1), kMaxPolls);
    AddRow(SideBySide({inARow, sequence, MakeNote(tr("times contiuously"))}));
    EnableWith(inARow, {sequence});
    // The counts of both conditions stand one above the other.
    const int width = std::max(recent->sizeHint().width(), inARow->sizeHint().width());
    recent->setMinimumWidth(width);
    inARow->setMinimumWidth(width);
}

void CPageAlert::AddInterval() {
    AddGroup(tr("Alert Interval"));
    auto* intervals = AddRow(tr("Interval :"), new QComboBox);
    intervals->setObjectName("interval");
    intervals->addItems(AlertIntervalNames());
    intervals->setCurrentIndex(AlertIntervalIndex(m_settings.alertInterval));
    connect(intervals, &QComboBox::currentIndexChanged,
            [this](int index) { m_settings.alertInterval = kAlertIntervals[index]; });
}

QCheckBox* CPageAlert::MakeCondition(AlertCondition condition, const char* name, const QString& text) {
    QCheckBox* box = m_conditions[condition] = new QCheckBox(text);
    box->setObjectName(name);
    box->setChecked((m_settings.rule.conditions & condition) != 0);
    connect(box, &QCheckBox::toggled, [this, condition](bool checked) {
        m_settings.rule.conditions = (m_settings.rule.conditions & ~condition) | (checked ? condition : 0);
        if (checked)
            ClearConflicts(condition);
    });
    return box;
}

void CPageAlert::ClearConflicts(AlertCondition chosen) {
    const int excluded = chosen == kAlertOnEveryFailure ? kCountingConditions
                         : chosen & kCountingConditions ? int{kAlertOnEveryFailure}
                                                        : 0;
    if ((m_settings.rule.conditions & excluded) == 0)
        return;
    ShowInformation(this, tr("You can not select [DOWN alert] with the others simultaneously.\nCondition [DOWN alert] "
                             "contains the others."));
    for (const auto& [condition, box] : m_conditions) {
        if (condition & excluded)
            box->setChecked(false);
    }
}

bool CPageAlert::OnApply() {
    if (m_notifications->currentIndex() >= 0) {
        m_settings.notification = {m_notifications->currentData().toInt(),
                                   m_notifications->currentText().toStdString()};
    } else {
        if (CProfile().value(kAskKey, true).toBool() && CNoNotificationDlg(this).exec() == QDialog::Accepted)
            return false;
        m_settings.notification = {};
    }
    if ((m_settings.rule.conditions & (kAlertOnEveryFailure | kCountingConditions)) == 0)
        return Refuse(tr("You must select one or more out of Alert conditions."));
    return true;
}
