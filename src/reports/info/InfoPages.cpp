#include "reports/info/InfoPages.h"

#include "alerting/AlertSenderRegistry.h"
#include "base/Text.h"
#include "base/XmlNode.h"
#include "core/model/DeviceNode.h"
#include "core/model/NotificationNode.h"
#include "core/model/ProbePlugin.h"
#include "core/model/ProbePluginRegistry.h"
#include "core/model/ServerGroupNode.h"
#include "core/model/ServiceNode.h"
#include "core/settings/AppEnv.h"
#include "core/settings/Options.h"

#include <QUrlQuery>

#include <fmt/format.h>

namespace {

constexpr int kMaxSheetPage = 16;
/// The general page and one for each delivery method.
constexpr int kNotificationSheetLast = 7;

std::string Text(const QString& text) {
    return text.toStdString();
}

/// "#" and the colour's red, green and blue, from a colour kept as 0xRRGGBB or as 0xBBGGRR.
std::string HtmlColour(int colour, bool blueFirst) {
    const auto value = static_cast<uint32_t>(colour) & 0xffffffu;
    const uint32_t rgb = blueFirst ? ((value & 0xff) << 16) | (value & 0xff00) | ((value >> 16) & 0xff) : value;
    return fmt::format("#{:06x}", rgb);
}

std::string AlertConditions(const TAlertOptions& alert) {
    QStringList lines;
    if (alert.alert_condition & 1)
        lines << QCoreApplication::translate("CInfoPageRenderer", "DOWN alert.");
    if (alert.alert_condition & 2)
        lines << QCoreApplication::translate("CInfoPageRenderer",
                                             "DOWN alert after Service was down %1 of %2 times recently.")
                     .arg(alert.alert_recentfail)
                     .arg(alert.alert_recentresult);
    if (alert.alert_condition & 4)
        lines << QCoreApplication::translate("CInfoPageRenderer",
                                             "DOWN alert after Service was down %1 times sequentially.")
                     .arg(alert.alert_failsequence);
    if (alert.alert_condition & 8)
        lines << QCoreApplication::translate("CInfoPageRenderer", "UP alert.");
    return Text(lines.join(QLatin1Char('\n')));
}

std::string AlertInterval(int minutes) {
    switch (minutes) {
    case 0:
        return Text(QCoreApplication::translate("CInfoPageRenderer", "Alert when detects DOWN"));
    case 30:
        return Text(QCoreApplication::translate("CInfoPageRenderer", "Alert at 30 minutes interval"));
    case 60:
        return Text(QCoreApplication::translate("CInfoPageRenderer", "Alert at an hour interval"));
    case 360:
        return Text(QCoreApplication::translate("CInfoPageRenderer", "Alert at 6 hour interval"));
    case -1:
        return Text(QCoreApplication::translate("CInfoPageRenderer", "Alert only once"));
    default:
        return {};
    }
}

TInfoPage RootPage(const CAppEnv& env, const CProbePluginRegistry& plugins) {
    const auto options = env.Options();
    TInfoPage page{"InfoRoot.lum", {}};
    CTemplateParams& params = page.params;
    params.AddInt("_Interval", options->monitor_interval);
    params.AddInt("_Timeout", options->monitor_timeout);
    params.AddInt("_RttThreshold", options->monitor_rttthreshold);
    params.AddString("_Condition", AlertConditions(*options));
    params.AddString("_AlertInterval", AlertInterval(options->alert_interval));
    params.AddString("_LoggingFolder", options->logging_savefolder);
    params.AddInt("_ArchiveDay", options->logging_archiveday);
    params.AddString("_BackupFolder", options->logging_backupfolder);
    params.AddString("_BackupFlag", Text(CInfoPageTexts::YesNo(options->logging_backupflag == kMoveOldLogs)));
    params.AddInt("_Width", options->graph_width);
    params.AddInt("_Height", options->graph_height);
    const std::pair<const char*, int> graphColours[] = {{"_LineColor", options->graph_linecolor},
                                                        {"_LineBackColor", options->graph_linebackcolor},
                                                        {"_BackColor", options->graph_backcolor},
                                                        {"_TitleColor", options->graph_titlecolor}};
    for (const auto& [name, colour] : graphColours)
        params.AddString(name, HtmlColour(colour, true));
    const std::pair<const char*, int> reportColours[] = {{"_ColorChart", options->report_chartcolor},
                                                         {"_ColorPlotArea", options->report_plotareacolor},
                                                         {"_ColorYaxis", options->report_yaxiscolor},
                                                         {"_ColorText", options->report_textcolor}};
    for (const auto& [name, colour] : reportColours)
        params.AddString(name, HtmlColour(colour, false));
    params.AddInt("_SymbolIndex", options->report_symbolidx);
    params.AddInt("_SymbolSize", options->report_symbolsize);
    params.AddString("_DocFile", options->report_wordtemp);
    params.AddString("_PotFile", options->report_ppttemp);
    params.AddString("_SaveFolder", options->report_savefolder);
    const std::pair<const char*, int> titles[] = {{"_TsDev", options->title_style1},
                                                  {"_TsSvc", options->title_style2},
                                                  {"_TsDevIcon", options->title_style3},
                                                  {"_TsSvcIcon", options->title_style4},
                                                  {"_TsRttGraph", options->title_style5}};
    for (const auto& [name, style] : titles)
        params.AddInt(name, style);
    const std::pair<const char*, int> flags[] = {
        {"_TrayBalloon", kTrayBalloon},          {"_IconInfoTip", kResultBalloons},
        {"_IconBlink", kBlinkErrorIcons},        {"_HideOnPollStart", kMinimizeOnStart},
        {"_MinimizeToTray", kHideWhenMinimized}, {"_AutoLogView", kLogFollowsSelection},
        {"_MonitoringOnStart", kMonitorAtLaunch}};
    for (const auto& [name, flag] : flags)
        params.AddString(name, Text(CInfoPageTexts::YesNo((options->etc_flags & flag) != 0)));
    for (const auto& plugin : plugins.Plugins())
        params.AddString(plugin->TypeName(), plugin->Info().description);
    return page;
}

void AddRows(CTemplateParams& params, const std::vector<TInfoRow>& rows, const char* prefix, const char* count) {
    for (size_t i = 0; i < rows.size(); ++i) {
        params.AddString(fmt::format("{}Name{}", prefix, i + 1), rows[i].label);
        params.AddString(fmt::format("{}Value{}", prefix, i + 1), rows[i].value);
    }
    params.AddInt(count, static_cast<int>(rows.size()) + 1); // pages have always read it one too high
}

TInfoPage ServicePage(CServiceNode& service, std::string_view title) {
    const bool loaded = service.GetPlugin() != nullptr;
    TInfoPage page{loaded ? "InfoService.lum" : "InfoSvcerr.lum", {}};
    CTemplateParams& params = page.params;
    params.AddInt("_DBID", service.Id());
    params.AddString("_GroupName", service.Device().GroupName());
    params.AddString("_DeviceName", service.Device().Name());
    params.AddString("_Title", title);
    params.AddString("_PluginName", service.Name());
    const CPluginCallNote note = service.NoteCalls(PluginCall::ReadingSettings);
    CExtService* probe = loaded ? service.GetUiInstance() : nullptr;
    if (!probe)
        return page;
    params.AddString("_SubName", probe->GetSubName());
    params.AddString("MonitorValue", probe->IsEnabled() ? "ON" : "OFF");
    AddRows(params, probe->GetScheduleInfo(), "Schedule", "ScheduleCount");
    AddRows(params, probe->GetAlertInfo(), "Alert", "AlertCount");
    AddRows(params, probe->GetServiceInfo(), "Service", "ServiceCount");
    return page;
}

struct TMethodList {
    const char* method;
    const char* attribute;
    const char* numbered;
    const char* count;
    const char* does;
};

constexpr TMethodList kLists[] = {
    {"winpopup", "value", "_WinPopupAccount{}", "_WinPopupCount", "_DoWinPopup"},
    {"email", "value", "_EmailAddr{}", "_EmailCount", "_DoEmail"},
    {"sms", "phone", "_SmsPhone{}", "_SmsCount", "_DoSms"},
    {"sms_inter", "phone", "_SmsInterPhone{}", "_SmsInterCount", "_DoSmsInter"},
};

/// The element of `notifications` whose "name" is the method, without regard to case; of two, the later.
const CXmlNode* Method(const CXmlNode* notifications, std::string_view method) {
    const CXmlNode* found = nullptr;
    for (int i = 0; notifications && i < notifications->ChildCount(); ++i) {
        const CXmlNode* child = notifications->GetChild(i);
        if (child->IsElement() && EqualsNoCase(child->GetAttribute("name"), method))
            found = child;
    }
    return found;
}

std::string Does(const CXmlNode* method) {
    return method && method->GetAttribute("do") == "1" ? "1" : "0";
}

void AddMethods(CTemplateParams& params, const CNotifyGroupConfig& config) {
    const CXmlNode* root = config.GetRoot();
    const CXmlNode* notifications =
        root ? (root->Name() == "notifications" ? root : root->FindChild("notifications")) : nullptr;
    for (const TMethodList& list : kLists) {
        const CXmlNode* method = Method(notifications, list.method);
        params.AddString(list.does, Does(method));
        int count = 0;
        for (int k = 0; method && k < method->ChildCount(); ++k) {
            const std::string& recipient = method->GetChild(k)->GetAttribute(list.attribute);
            if (recipient.empty())
                continue;
            params.AddString(fmt::format(fmt::runtime(list.numbered), k + 1), recipient);
            ++count;
        }
        params.AddInt(list.count, count);
    }
    const std::pair<const char*, std::array<const char*, 3>> programs[] = {
        {"exe", {"_DoExe", "_ExePath", "_ExeParam"}}, {"vbs", {"_DoVbs", "_VbsPath", "_VbsParam"}}};
    for (const auto& [name, keys] : programs) {
        const CXmlNode* method = Method(notifications, name);
        params.AddString(keys[0], Does(method));
        if (method && !method->GetAttribute("filepath").empty())
            params.AddString(keys[1], method->GetAttribute("filepath"));
        if (method && !method->GetAttribute("parameter").empty())
            params.AddString(keys[2], method->GetAttribute("parameter"));
    }
    const CXmlNode* sound = Method(notifications, "sound");
    params.AddString("_DoSound", Does(sound));
    if (sound) {
        const std::string& kind = sound->GetAttribute("div");
        params.AddString("_SoundMethod", EqualsNoCase(kind, "wav")    ? "wav file"
                                         : EqualsNoCase(kind, "beep") ? "beep"
                                                                      : "");
        if (!sound->GetAttribute("wavpath").empty())
            params.AddString("_WavPath", sound->GetAttribute("wavpath"));
    }
}

TInfoPage NotificationPage(const CNotificationNode& notification) {
    const CNotifyGroupConfig& config = notification.Config();
    if (config.IsGroup()) {
        TInfoPage page{"InfoNotiGroup.lum", {}};
        page.params.AddInt("_DBID", notification.Id());
        page.params.AddString("__groupname", notification.Name());
        page.params.AddString("__groupdesc", config.GetDescription());
        AddMethods(page.params, config);
        return page;
    }
    TInfoPage page{"InfoNotification.lum", {}};
    page.params.AddInt("_DBID", notification.Id());
    page.params.AddString("__name", notification.Name());
    page.params.AddInt("__id", config.GetRoot() ? config.GetFirstMethodId() : -1);
    AddMethods(page.params, config);
    return page;
}

/// The decimal number of the key; nothing when it is missing or not a number.
std::optional<int> Number(const QUrlQuery& query, const char* key) {
    if (!query.hasQueryItem(QLatin1String(key)))
        return std::nullopt;
    bool ok = false;
    const int value = query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded).toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

/// The page of a sheet that a link names: the first page when it is not a number or out of range. A link of an
/// item without a page takes the item's id for it, as the pages have always been read.
int SheetPage(const QUrlQuery& query, int last, std::optional<int> id = {}) {
    const std::optional<int> page = query.hasQueryItem(QStringLiteral("page")) ? Number(query, "page") : id;
    return page && *page >= 0 && *page <= last ? *page : 0;
}

} // namespace

std::optional<TInfoPage> InfoPageOf(const CTreeNode* node, const CAppEnv& env, const CProbePluginRegistry& plugins,
                                    std::string_view title) {
    if (!node)
        return RootPage(env, plugins);
    if (const auto* group = NodeCast<CServerGroupNode>(node)) {
        TInfoPage page{"InfoGroup.lum", {}};
        page.params.AddString("__groupname", group->Name());
        return page;
    }
    if (const auto* device = NodeCast<CDeviceNode>(node)) {
        TInfoPage page{"InfoServer.lum", {}};
        page.params.AddInt("_DBID", device->Id());
        page.params.AddString("_Title", title);
        page.params.AddString("_GroupName", device->GroupName());
        page.params.AddString("_DeviceName", device->Name());
        page.params.AddString("_IP", device->Address());
        page.params.AddString("_Description", device->Description());
        return page;
    }
    if (NodeCast<CServiceNode>(node))
        return ServicePage(*const_cast<CServiceNode*>(NodeCast<CServiceNode>(node)), title);
    if (const auto* notification = NodeCast<CNotificationNode>(node))
        return NotificationPage(*notification);
    if (node->Type() == NodeType::NotificationRoot || node->Type() == NodeType::NotificationsFolder ||
        node->Type() == NodeType::NoNotificationFolder) {
        TInfoPage page{"InfoNotiRoot.lum", {}};
        if (const CAlertSenderRegistry* senders = CAlertSenderRegistry::Find()) {
            for (int method = 0; method < kMethodCount; ++method)
                if (const CAlertSender* sender = senders->GetSender(method))
                    page.params.AddString(sender->Name().toStdString(), sender->Description().toStdString());
        }
        return page;
    }
    return std::nullopt;
}

std::optional<TInfoLink> ParseInfoLink(const QUrl& link) {
    if (link.fileName() != QLatin1String("display.html"))
        return std::nullopt;
    const QUrlQuery query(link);
    const QString category = query.queryItemValue(QStringLiteral("category"), QUrl::FullyDecoded);
    const auto id = Number(query, "id");
    const bool named = id && *id > 0;
    if (category == QLatin1String("InfoRoot"))
        return TInfoLink{TInfoLink::Kind::Options, 0, SheetPage(query, kMaxSheetPage), {}};
    if (category == QLatin1String("InfoGroup") && query.hasQueryItem(QStringLiteral("name")))
        return TInfoLink{TInfoLink::Kind::Group, 0, 0,
                         query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded).toStdString()};
    if (category == QLatin1String("InfoServer") && named)
        return TInfoLink{TInfoLink::Kind::Server, *id, 0, {}};
    if (category == QLatin1String("InfoService") && named)
        return TInfoLink{TInfoLink::Kind::Service, *id, SheetPage(query, kMaxSheetPage, id), {}};
    if (category == QLatin1String("InfoNotiGroup") && named)
        return TInfoLink{TInfoLink::Kind::Notification, *id, SheetPage(query, kNotificationSheetLast, id), {}};
    const auto method = Number(query, "methodid");
    if (category == QLatin1String("InfoNotification") && named && method && *method >= 0 && *method < kMethodCount)
        return TInfoLink{TInfoLink::Kind::Notification, *id, 0, {}};
    return std::nullopt;
}
