#include "station/StationApp.h"

#include "base/Text.h"
#include "platform/Notice.h"
#include "station/Areas.h"
#include "ui/main/frame/AboutDlg.h"
#include "ui/main/frame/NoticeOnStart.h"

CStationApp::CStationApp(CClock& clock, const std::optional<std::filesystem::path>& pluginFolder)
    : m_clock(clock),
      m_plugins(pluginFolder ? CProbePluginRegistry(*pluginFolder) : CProbePluginRegistry()),
      m_doc(m_env, m_plugins),
      m_monitoring(m_doc, clock),
      m_frame(m_doc, m_monitoring, clock) {
    Commands().Handle(Command::About, [this] { CAboutDlg(m_buildNumber, &m_frame).exec(); });
    for (const auto wire : {WireConsoles, WireAlerting, WireSetup, WireHtmlViews, WireReports, WireUpdates})
        wire(*this);
}

CStationApp::~CStationApp() {
    m_monitoring.Stop();
    m_frame.SaveWindowPos();
    m_frame.hide();
    m_monitoring.Engine().WaitUntilStopped();
    m_frame.Windows().DestroyViews();
    while (!m_kept.empty())
        m_kept.pop_back();
}

void CStationApp::Start(TLeftOut leftOut) {
    m_leftOut = std::move(leftOut);
    m_doc.LeaveWithoutPlugin(m_leftOut.serviceIds, m_leftOut.plugins);
    // Queued, so that every view has heard of the load before a dialog opens; an import does not repeat it.
    connect(&m_doc, &CStationDoc::Loaded, this, &CStationApp::CompleteStartUp,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    m_frame.RestoreWindowPos();
    m_doc.LoadAsync();
}

void CStationApp::SaveAll() {
    m_monitoring.LogWriter().Flush();
    m_frame.SaveWindowPos();
}

void CStationApp::CompleteStartUp() {
    if (m_env.IsDataFolderCreated())
        CNoticeOnStart::TellOfDataFolder(m_env.DataFolder(), &m_frame);
    m_monitoring.LogWriter().ArchiveOldLogs();
    emit StartedUp();
    if (m_leftOut.fault)
        TellOfPluginFault(m_leftOut);
    else if (m_env.Options()->Has(kMonitorAtLaunch))
        Commands().Run(Command::StartMonitoring);
}

namespace {

/// The notice after the fault: once and again, or, for a call that was not one of a stored service, the one text.
QString FaultText(PluginCall call, bool stored, bool again) {
    switch (call) {
    case PluginCall::Polling:
        break;
    case PluginCall::ShowingSettings:
        if (!stored)
            return CStationApp::tr("%1 ended the station while showing the settings of a new %3 service on %2. "
                                   "Monitoring is not started this time.");
        return again ? CStationApp::tr("%1 ended the station again, while showing the settings of %2 / %3. All its "
                                       "services are left out until the station starts again, and monitoring is not "
                                       "started this time.")
                     : CStationApp::tr("%1 ended the station while showing the settings of %2 / %3. That service is "
                                       "left out until the station starts again, and monitoring is not started this "
                                       "time.");
    case PluginCall::ChangingSettings:
        return again ? CStationApp::tr("%1 ended the station again, while changing the settings of %2 / %3. All its "
                                       "services are left out until the station starts again, and monitoring is not "
                                       "started this time.")
                     : CStationApp::tr("%1 ended the station while changing the settings of %2 / %3. That service is "
                                       "left out until the station starts again, and monitoring is not started this "
                                       "time.");
    case PluginCall::ReadingSettings:
        return again ? CStationApp::tr("%1 ended the station again, while reading the settings of %2 / %3. All its "
                                       "services are left out until the station starts again, and monitoring is not "
                                       "started this time.")
                     : CStationApp::tr("%1 ended the station while reading the settings of %2 / %3. That service is "
                                       "left out until the station starts again, and monitoring is not started this "
                                       "time.");
    case PluginCall::LookingForServices:
        return CStationApp::tr("%1 ended the station while looking for %3 on %2. Monitoring is not started this time.");
    }
    return again ? CStationApp::tr("%1 ended the station again, while polling %2 / %3. All its services are left out "
                                   "until the station starts again, and monitoring is not started this time.")
                 : CStationApp::tr("%1 ended the station while polling %2 / %3. That service is left out until the "
                                   "station starts again, and monitoring is not started this time.");
}

} // namespace

// The names as they are now, where the service is still there.
void CStationApp::TellOfPluginFault(const TLeftOut& leftOut) {
    const TPluginFault& fault = *leftOut.fault;
    std::string server = fault.server;
    std::string service = fault.service;
    if (const CServiceNode* node = m_doc.FindService(fault.serviceId)) {
        server = node->Device().NameOrAddress();
        service = node->GetDisplayName();
    }
    const bool again = std::ranges::count(leftOut.plugins, fault.plugin) > 0;
    const QString text = FaultText(fault.call, fault.serviceId != kNoService, again);
    PostNotice(Fill(text, fault.plugin, server, service), TNotice::Level::Error);
}
