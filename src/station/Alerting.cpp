#include "alerting/AlertSenderRegistry.h"
#include "alerting/gateway/SmsGateway.h"
#include "station/Areas.h"
#include "station/StationApp.h"
#include "ui/alerting/AlertLogView.h"
#include "ui/alerting/NotiSettingSheet.h"
#include "ui/alerting/NotificationSheets.h"

namespace {

/// The senders, and the gateway's settings dialog while the main window lives.
class CAlerting {
public:
    explicit CAlerting(CStationApp& station) : m_senders(TSenderContext::Of(station.Env())), m_registry(m_senders) {
        station.Monitoring().Engine().SetAlertDelivery(&m_registry);
        SetGatewayDialog([&frame = station.Frame()](bool folders) { ShowSmsGatewayDialog(folders, &frame); });
    }

    ~CAlerting() { SetGatewayDialog(nullptr); }
    CAlerting(const CAlerting&) = delete;
    CAlerting& operator=(const CAlerting&) = delete;

    const TSenderContext& Senders() const { return m_senders; }

private:
    TSenderContext m_senders;
    CAlertSenderRegistry m_registry;
};

} // namespace

void WireAlerting(CStationApp& station) {
    const CAlerting& alerting = station.Keep<CAlerting>(station);
    CCommands& commands = station.Commands();
    const auto sheets = [&station, &alerting] {
        return TSheetContext{station.Doc(), alerting.Senders(), &station.Frame()};
    };

    commands.Handle(Command::ShowAlertLog, [&station, &alerting] {
        station.Frame().Windows().ShowSingle<CAlertLogView>(alerting.Senders().log);
    });
    commands.Handle(Command::NotificationSettings, [&station] {
        ShowNotiSettingSheet(station.Env(), station.Monitoring().Engine().IsRunning(), &station.Frame());
    });
    commands.Handle(Command::NewNotificationGroup, [sheets] { EditNotificationGroup(sheets(), nullptr); });
    commands.Handle(Command::NewNotification,
                    [sheets](const TCommandTarget& target) { EditNotification(sheets(), nullptr, target.argument); });
    commands.Handle(Command::NotificationProperties, [sheets](const TCommandTarget& target) {
        auto* notification = NodeCast<CNotificationNode>(target.node);
        if (!notification)
            return;
        if (notification->Config().IsGroup())
            EditNotificationGroup(sheets(), notification, std::max(target.argument, 0));
        else
            EditNotification(sheets(), notification, -1);
    });
}
