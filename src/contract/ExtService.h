#pragma once

#include "base/Dates.h"

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

/// The outcome of a poll. The numbers are stored in the day files.
enum ExtStatus : int {
    EXT_STATUS_NONE = 0,         ///< not polled yet, or a script that set no status
    EXT_STATUS_OK = 1,           ///< the service answered and every check passed
    EXT_STATUS_FAILED = 2,       ///< it answered, but a check failed
    EXT_STATUS_RTT_EXCEEDED = 3, ///< it answered, but not before the threshold
    EXT_STATUS_ERROR = 4,        ///< no answer; the code is the error number
    EXT_STATUS_CHANGED = 5,      ///< the content has changed, or a limit that alerts at once is reached
};

constexpr bool IsFailing(int status) {
    return status > EXT_STATUS_OK;
}

constexpr size_t kMaxReplyCodeBytes = 10;
constexpr size_t kMaxReplyMessageBytes = 256;

struct TPollLimits {
    std::chrono::milliseconds timeout;
    std::chrono::milliseconds rttThreshold;
};

struct TPollOutcome {
    int status = EXT_STATUS_OK;
    int rtt = 0; ///< milliseconds, or the value that the probe measures
    std::string code;
    std::string message;
};

/// The bits of CExtService::GetAlertConditions.
enum AlertCondition : int {
    kAlertOnEveryFailure = 1,
    kAlertOnRecentFailures = 2,
    kAlertOnFailSequence = 4,
    kAlertOnRecovery = 8,
};

constexpr int kNoNotification = -1;
constexpr int kAlertOnlyOnce = -1;

/// One line of a summary, in plain text: the page that shows it escapes it. In the value "<br>" breaks the line
/// and "&nbsp;" is a blank that does not break.
struct TInfoRow {
    std::string label;
    std::string value;

    bool operator==(const TInfoRow&) const = default;
};

struct TGraphLabels {
    std::string title;
    std::string valueAxis;
};

/// The groups of settings that CExtService::ApplyCommonSettings copies.
struct TCommonGroups {
    bool poll = false;
    bool schedule = false;
    bool notification = false;
    bool condition = false;
    bool interval = false;
};

/// The names of the notification groups by their ids.
using NotificationNames = std::map<int, std::string>;

/// One monitored service as its plug-in sees it: its settings and its check. One thread uses an object at
/// a time, except that IsDue may be asked while Poll runs.
class CExtService {
public:
    virtual ~CExtService() = default;

    /// False for a malformed text, which changes nothing.
    virtual bool SetConfig(std::string_view settings) = 0;

    /// The settings text; clears the modified flag. Throws a CSystemError when a secret cannot be sealed.
    virtual std::string GetConfig() = 0;

    /// Copies groups of settings from the text of another service. False for a malformed text.
    virtual bool ApplyCommonSettings(std::string_view settings, TCommonGroups groups) = 0;

    virtual std::vector<TInfoRow> GetScheduleInfo() const = 0;
    virtual std::vector<TInfoRow> GetAlertInfo() const = 0;
    virtual std::vector<TInfoRow> GetServiceInfo() const = 0;

    /// Runs the property sheet, opened at a page. True when it ended with OK.
    virtual bool Configure(QWidget* parent, const NotificationNames& notifications, int page) = 0;

    /// Whether a service of this type answers at the server of the settings.
    virtual bool Detect(std::chrono::milliseconds timeout) = 0;

    /// Every failure is an outcome. Code and message are valid UTF-8 within their byte limits.
    virtual TPollOutcome Poll(const TPollLimits& limits) noexcept = 0;

    virtual std::string GetResponseText() const = 0;

    /// Empty texts, unless the labels depend on the settings.
    virtual TGraphLabels GetGraphLabels() const = 0;

    /// Whether the settings have changed since they were last read or written.
    virtual bool IsModified() const = 0;

    virtual std::string GetSubName() const = 0;
    virtual bool IsDue(const TLocalTime& now) const = 0;
    virtual bool IsEnabled() const = 0;

    /// 0 every day, 1 the marked weekdays.
    virtual int GetDayType() const = 0;

    /// 0 all day, otherwise between the two hours.
    virtual int GetTimeType() const = 0;

    /// "T" or "F" for each weekday, Sunday first.
    virtual std::string GetDayOfWeek() const = 0;
    virtual int GetStartHour() const = 0;
    virtual int GetEndHour() const = 0;

    virtual int GetNotificationId() const = 0;
    virtual std::string GetNotificationName() const = 0;
    virtual int GetAlertConditions() const = 0;
    virtual int GetRecentResults() const = 0;
    virtual int GetRecentFailures() const = 0;
    virtual int GetFailSequence() const = 0;

    /// Minutes between repeated alerts, or kAlertOnlyOnce.
    virtual int GetAlertInterval() const = 0;

    virtual void SetEnabled(bool enabled) = 0;

    /// Changes nothing, not even the name, when the id is the present one.
    virtual void SetNotification(int id, std::string_view name) = 0;

    /// Does not set the modified flag.
    virtual void SetSubName(std::string_view subName) = 0;
};
