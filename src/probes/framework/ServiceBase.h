#pragma once

#include "contract/ExtService.h"
#include "probes/framework/SettingsExchange.h"
#include "probes/sharedpages/CommonSettings.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

class CSheet;

/// A summary row of plain texts, cut to the lengths that a summary keeps.
TInfoRow InfoRow(const QString& label, std::string_view value);
TInfoRow InfoRow(const QString& label, const std::same_as<QString> auto& value) {
    return InfoRow(label, value.toStdString());
}

/// What services of every type do alike: the settings text, the schedule, the alert settings and their summary
/// rows, and turning whatever a check throws into an outcome. A probe derives from CProbeService.
class CServiceBase : public CExtService {
    Q_DECLARE_TR_FUNCTIONS(CServiceBase)

public:
    bool SetConfig(std::string_view settings) override;
    std::string GetConfig() override;
    bool ApplyCommonSettings(std::string_view settings, TCommonGroups groups) override;
    std::vector<TInfoRow> GetScheduleInfo() const override;
    std::vector<TInfoRow> GetAlertInfo() const override;
    bool Detect(std::chrono::milliseconds timeout) final;
    TPollOutcome Poll(const TPollLimits& limits) noexcept final;
    bool IsDue(const TLocalTime& now) const override;
    void SetEnabled(bool enabled) override;
    void SetNotification(int id, std::string_view name) override;

    std::string GetResponseText() const override { return m_responseText.value_or(""); }
    TGraphLabels GetGraphLabels() const override { return {}; }
    bool IsModified() const override { return m_modified; }
    std::string GetSubName() const override { return m_common.subName; }
    bool IsEnabled() const override { return m_common.enabled; }
    int GetDayType() const override { return m_common.schedule.dayType; }
    int GetTimeType() const override { return m_common.schedule.timeType; }
    std::string GetDayOfWeek() const override { return m_common.schedule.dayMask; }
    int GetStartHour() const override { return m_common.schedule.startHour; }
    int GetEndHour() const override { return m_common.schedule.endHour; }
    int GetNotificationId() const override { return m_common.notification.id; }
    std::string GetNotificationName() const override { return m_common.notification.name; }
    int GetAlertConditions() const override { return m_common.rule.conditions; }
    int GetRecentResults() const override { return m_common.rule.recentResults; }
    int GetRecentFailures() const override { return m_common.rule.recentFailures; }
    int GetFailSequence() const override { return m_common.rule.failSequence; }
    int GetAlertInterval() const override { return m_common.alertInterval; }
    void SetSubName(std::string_view subName) override { m_common.subName = subName; }

    /// What EXT_InitService and EXT_UninitService do. A probe whose library needs setting up hides these.
    static void InitPlugin() {}
    static void UninitPlugin() {}

protected:
    /// The probe's own keys, below the element "isp".
    virtual void ExchangeSettings(CSettingsExchange& isp) = 0;
    virtual void ResetSettings() = 0;

    /// One check. `outcome` begins as a success. A CSystemError that it throws becomes EXT_STATUS_ERROR with
    /// that number and its text; code and message are cut to their limits afterwards.
    virtual void Check(const TPollLimits& limits, TPollOutcome& outcome) = 0;

    /// Whether the service answers. A CSystemError that it throws means no.
    virtual bool Answers(std::chrono::milliseconds /*timeout*/) { return false; }

    /// The address of the server.
    const std::string& Host() const { return m_host; }
    TInfoRow HostRow() const { return InfoRow(tr("IP Address"), m_host); }
    static TInfoRow PortRow(std::string_view port) { return InfoRow(tr("Port"), port); }

    /// Makes the outcome EXT_STATUS_RTT_EXCEEDED when its time has reached the threshold, and says so.
    static bool ExceedsThreshold(const TPollLimits& limits, TPollOutcome& outcome);

    /// Without a call in a poll, the response text is the message of a peer that answered.
    void SetResponseText(std::string text) { m_responseText = std::move(text); }

    /// Has the station store the settings again.
    void MarkModified() { m_modified = true; }

    /// Runs the sheet of the two common pages and those that `addPages` adds.
    bool RunSheet(const QString& typeName, QWidget* parent, const NotificationNames& notifications, int page,
                  const std::function<void(CSheet&)>& addPages);

private:
    void Exchange(CSettingsExchange::Direction direction, CXmlNode& document);

    /// The settings as they were read. What this version does not know of them is written back unchanged.
    std::string m_text;
    TCommonSettings m_common;
    std::string m_host;
    std::optional<std::string> m_responseText;
    bool m_modified = false;
};
