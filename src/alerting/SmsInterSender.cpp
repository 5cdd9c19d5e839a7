#include "alerting/SmsInterSender.h"

#include "alerting/gateway/SmsGateway.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace {

constexpr const char* kTestText = "Quorvane SMS TEST";

/// A message that the gateway has queued.
struct TPendingSms {
    std::string serviceText;
    std::string phone;
    AlertDecision kind;
};

/// What the gateway's thread needs when a result arrives: the messages, and who writes their rows.
struct TPendingMessages {
    std::mutex mutex;
    std::map<uint32_t, TPendingSms> messages;
    /// The sender that registered last; a result that arrives when it has gone is dropped.
    std::weak_ptr<CAlertLogDb> log;
    QString name;
    CClock* clock = &SystemClock();
};

TPendingMessages& Pending() {
    static TPendingMessages pending;
    return pending;
}

/// Writes a row of this method. The caller holds the lock of the pending messages.
void WriteRow(const TPendingMessages& pending, const std::string& serviceText, bool failed, std::string text) {
    const std::shared_ptr<CAlertLogDb> log = pending.log.lock();
    if (!log)
        return;
    const TLocalTime now = pending.clock->LocalTime();
    log->Add({.serviceinfo = serviceText,
              .alertdate = QDateTime(now.date, now.time),
              .alertname = pending.name.toStdString(),
              .alertret = failed ? 1 : 0,
              .logmsg = std::move(text)});
}

} // namespace

CSmsInterSender::CSmsInterSender(TSenderContext context)
    : CAlertSender(kMethodSmsInter, tr("SMS(Pager) International"),
                   tr("Quorvane sends alphanumeric messages to mobile phones or pagers through the spool folders of "
                      "smstools. You can use it all over the world except for Korea, South."),
                   std::move(context)) {}

void CSmsInterSender::Initialize() {
    TPendingMessages& pending = Pending();
    {
        const std::lock_guard lock(pending.mutex);
        pending.log = Context().log;
        pending.name = Name();
        pending.clock = Context().clock;
    }
    m_ready = IRegisterLogFn(&CSmsInterSender::OnGatewayResult) == 0;
}

uint32_t CSmsInterSender::TestSend(const std::string& serviceText, const std::string& phone) {
    Initialize();
    return QueueMessage(Options()->smsinter_carrier, serviceText, phone, kTestText, AlertDecision::Down);
}

void CSmsInterSender::Deliver(const CXmlNode& method, const TAlert& alert) {
    const auto options = Options();
    const std::string serviceText = fmt::format("{}/{}/{}", alert.groupName, alert.address, alert.serviceName);
    for (int i = 0; i < method.ChildCount(); ++i) {
        const CXmlNode* child = method.GetChild(i);
        if (!child->IsElement())
            continue;
        const std::string& phone = child->GetAttribute("phone");
        if (!m_ready) {
            WriteAlertLog(alert, true,
                          fmt::format("Failure. Service:{}, Phone:{} SMS-International Initialization failed.",
                                      options->smsinter_carrier, phone));
            continue;
        }
        QueueMessage(options->smsinter_carrier, serviceText, phone,
                     ExpandMessage(options->smsinter_body, TMessageValues::Of(alert)), alert.result.decision);
    }
}

uint32_t CSmsInterSender::QueueMessage(const std::string& gatewayService, const std::string& serviceText,
                                       const std::string& phone, const std::string& message, AlertDecision kind) {
    TPendingMessages& pending = Pending();
    // Held while the gateway queues, so that a result that comes at once finds its message. The gateway never
    // reports while it queues.
    const std::lock_guard lock(pending.mutex);
    const uint32_t id =
        IMessageCreate(gatewayService.c_str(), message.c_str(), phone.c_str(), "", Context().clock->OleDate(), 0);
    if (id == 0) {
        WriteAlertLog(serviceText, true,
                      fmt::format("Failure of queueing. Phone:{} Error:{} Msg:{}", phone, IGetLastError(), message));
        return 0;
    }
    pending.messages[id] = {serviceText, phone, kind};
    return id;
}

size_t CSmsInterSender::PendingCount() {
    const std::lock_guard lock(Pending().mutex);
    return Pending().messages.size();
}

void CSmsInterSender::OnGatewayResult(uint32_t id, int32_t status, int32_t error, int32_t attempts, int32_t duration,
                                      int32_t, int32_t) {
    TPendingMessages& pending = Pending();
    const std::lock_guard lock(pending.mutex);
    const auto found = pending.messages.find(id);
    if (found == pending.messages.end())
        return;
    const TPendingSms& sms = found->second;
    const char* kind = sms.kind == AlertDecision::Down ? "DOWN Alert" : "UP Alert";
    if (status == kGatewaySent)
        WriteRow(pending, sms.serviceText, false,
                 fmt::format("Success. Number:{} Attempt:{} Duration:{} {}", sms.phone, attempts, duration, kind));
    else
        WriteRow(pending, sms.serviceText, true,
                 fmt::format("Failure. Number:{} Status:{}, Error:{} Attempt:{} Duration:{} {}", sms.phone, status,
                             error, attempts, duration, kind));
    pending.messages.erase(found);
}
