#include "alerting/AlertSender.h"

#include "base/Text.h"
#include "core/settings/AppEnv.h"

TSenderContext TSenderContext::Of(CAppEnv& env) {
    return {
        .programFolder = env.ModuleFolder(),
        .options = [&env] { return env.Options(); },
        .log = std::make_shared<CAlertLogDb>(env.AlertLogFile(), env.ModuleFolder() / env.AlertLogFile().filename()),
    };
}

CAlertSender::CAlertSender(int methodId, QString name, QString description, TSenderContext context)
    : m_methodId(methodId),
      m_name(std::move(name)),
      m_description(std::move(description)),
      m_context(std::move(context)) {}

void CAlertSender::Send(const CNotifyGroupConfig& group, const TAlert& alert) {
    const CXmlNode* method = group.FindMethod(m_methodId);
    if (!method || method->Name() != "method" || method->GetAttribute("do") != "1")
        return;
    Deliver(*method, alert);
}

std::string CAlertSender::KindText(const TAlert& alert) {
    return (alert.result.decision == AlertDecision::Down ? tr("Down alert") : tr("Up alert")).toStdString();
}

std::string CAlertSender::ServiceText(const TAlert& alert) {
    return fmt::format("{}/{}/{}", alert.groupName, alert.deviceName.empty() ? alert.address : alert.deviceName,
                       alert.serviceName);
}

void CAlertSender::WriteAlertLog(const TAlert& alert, bool failed, std::string text) const {
    WriteAlertLog(ServiceText(alert), failed, std::move(text));
}

void CAlertSender::WriteAlertLog(std::string serviceText, bool failed, std::string text) const {
    if (!m_context.log)
        return;
    const TLocalTime now = m_context.clock->LocalTime();
    m_context.log->Add({.serviceinfo = std::move(serviceText),
                        .alertdate = QDateTime(now.date, now.time),
                        .alertname = m_name.toStdString(),
                        .alertret = failed ? 1 : 0,
                        .logmsg = std::move(text)});
}
