#pragma once

#include "alerting/AlertLogDb.h"
#include "alerting/MessageExpander.h"
#include "core/engine/AlertDelivery.h"
#include "core/settings/Options.h"
#include "platform/Clock.h"

#include <QCoreApplication>

#include <filesystem>
#include <functional>
#include <memory>

class CAppEnv;

/// What the senders need of the station.
struct TSenderContext {
    std::filesystem::path programFolder;                      ///< holds vbsrun and smscall.vbs
    std::function<std::shared_ptr<const TOptions>()> options; ///< read at each delivery
    std::shared_ptr<CAlertLogDb> log;                         ///< null: no rows are written
    CClock* clock = &SystemClock();

    static TSenderContext Of(CAppEnv& env);
};

/// Delivers alerts by one notification method, and writes a row into the alert log for each attempt. The alert
/// thread calls Send; a settings page makes an object of its own for a test. Texts keep the language in which
/// the object was made.
class CAlertSender {
    Q_DECLARE_TR_FUNCTIONS(CAlertSender)

public:
    CAlertSender(int methodId, QString name, QString description, TSenderContext context);
    virtual ~CAlertSender() = default;
    CAlertSender(const CAlertSender&) = delete;
    CAlertSender& operator=(const CAlertSender&) = delete;

    int MethodId() const { return m_methodId; }
    const QString& Name() const { return m_name; }
    const QString& Description() const { return m_description; }

    /// Delivers to what the group's element of this method lists, when its `do` is "1". Each outcome is in the
    /// alert log; nothing is thrown or shown.
    void Send(const CNotifyGroupConfig& group, const TAlert& alert);

    /// Called once each time monitoring starts.
    virtual void Initialize() {}

    /// "Down alert" or "Up alert".
    static std::string KindText(const TAlert& alert);

    /// "group/server/service", with the server's address when it has no name.
    static std::string ServiceText(const TAlert& alert);

protected:
    /// One delivery through the method's element, which is in use.
    virtual void Deliver(const CXmlNode& method, const TAlert& alert) = 0;

    void WriteAlertLog(const TAlert& alert, bool failed, std::string text) const;
    void WriteAlertLog(std::string serviceText, bool failed, std::string text) const;

    const TSenderContext& Context() const { return m_context; }
    std::shared_ptr<const TOptions> Options() const { return m_context.options(); }

private:
    int m_methodId;
    QString m_name;
    QString m_description;
    TSenderContext m_context;
};

/// Whether a recipient could pass for an option of the program that delivers to it.
inline bool LooksLikeOption(std::string_view recipient) {
    return recipient.starts_with('-');
}
