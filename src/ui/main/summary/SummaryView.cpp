#include "ui/main/summary/SummaryView.h"

#include "base/Text.h"
#include "core/model/DeviceNode.h"
#include "core/model/NotificationNode.h"
#include "core/model/ServerGroupNode.h"
#include "core/model/ServiceNode.h"
#include "core/model/StationDoc.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "reports/info/InfoPages.h"
#include "reports/pages/RunPageTemplate.h"
#include "ui/main/commands/Commands.h"
#include "widgets/HelpLauncher.h"

namespace {

QString WindowTitle(const CTreeNode* node) {
    const QString summary = QCoreApplication::translate("CPropertyDoc", "Summary");
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    if (const auto* group = NodeCast<CServerGroupNode>(node))
        return QStringLiteral("%1 - %2").arg(summary, text(group->Name()));
    if (const auto* device = NodeCast<CDeviceNode>(node))
        return QStringLiteral("%1 - %2/%3").arg(summary, text(device->GroupName()), text(device->NameOrAddress()));
    if (const auto* notification = NodeCast<CNotificationNode>(node))
        return QStringLiteral("%1 - %2").arg(summary, text(notification->Name()));
    if (const auto* service = NodeCast<CServiceNode>(node))
        return QStringLiteral("%1 - %2/%3/%4")
            .arg(summary, text(service->Device().GroupName()), text(service->Device().NameOrAddress()),
                 text(service->GetDisplayName()));
    return summary;
}

} // namespace

CSummaryView::CSummaryView(CStationDoc& doc, CCommands& commands) : m_doc(doc), m_commands(commands) {
    setObjectName("summary");
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &CSummaryView::Follow);
    CHelpLauncher::Attach(this, THelpTopic{"ui_summary.htm"});

    // A page shows names, settings and notifications of the node and of those around it, so any change of the
    // model may change it. A sheet that stores many changes at once is shown once.
    m_refresh.setSingleShot(true);
    connect(&m_refresh, &QTimer::timeout, this, &CSummaryView::Refresh);
    const auto refreshSoon = [this] { m_refresh.start(0); };
    for (const auto changed : {&CStationDoc::NodeAdded, &CStationDoc::NodeChanged, &CStationDoc::DeviceMoved})
        connect(&doc, changed, this, refreshSoon);
    connect(&doc, &CStationDoc::NodeRemoved, this, refreshSoon);
    connect(&doc, &CStationDoc::SettingsChanged, this, refreshSoon);
}

std::filesystem::path CSummaryView::PageFile() const {
    return m_doc.Env().WebDataFolder() / "display.html";
}

void CSummaryView::Show(CTreeNode* node, const QString& title) {
    m_refresh.stop();
    m_node = node ? node->weak_from_this() : std::weak_ptr<CTreeNode>();
    m_settingsTitle = node ? std::nullopt : std::optional(title);
    setWindowTitle(WindowTitle(node));
    const std::optional<TInfoPage> page = InfoPageOf(node, m_doc.Env(), m_doc.Plugins(), title.toStdString());
    if (!page)
        return clear();
    try {
        RunLumTemplate(m_doc.Env().WebFolder() / page->templateName, PageFile(), page->params.ToQueryString());
    } catch (const std::exception& error) {
        // The summary follows the selection, so a page that cannot be made is told without a box that waits.
        clear();
        return PostNotice(QString::fromUtf8(error.what()), TNotice::Level::Error);
    }
    setSearchPaths({QString::fromStdString(PageFile().parent_path().string())});
    setSource(QUrl::fromLocalFile(QString::fromStdString(PageFile().string())));
    reload();
}

void CSummaryView::Refresh() {
    const std::shared_ptr<CTreeNode> node = m_node.lock();
    // A node that has gone leaves the page to the next selection.
    if (node && node->IsAlive())
        Show(node.get(), ToQString(node->Name()));
    else if (m_settingsTitle)
        Show(nullptr, *m_settingsTitle);
}

void CSummaryView::Follow(const QUrl& link) {
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
        return scrollToAnchor(link.fragment());
    const std::optional<TInfoLink> wanted = ParseInfoLink(link);
    if (!wanted)
        return;
    switch (wanted->kind) {
    case TInfoLink::Kind::Options:
        return m_commands.Run(Command::Options, {nullptr, wanted->page});
    case TInfoLink::Kind::Group: {
        const auto& groups = m_doc.ServerGroups();
        if (const auto found = groups.find(wanted->name); found != groups.end())
            m_commands.Run(Command::GroupProperties, {found->second.get()});
        return;
    }
    case TInfoLink::Kind::Server:
        if (CDeviceNode* device = m_doc.FindDevice(wanted->id))
            m_commands.Run(Command::ServerProperties, {device});
        return;
    case TInfoLink::Kind::Service:
        if (CServiceNode* service = m_doc.FindService(wanted->id))
            m_commands.Run(Command::ServiceProperties, {service, wanted->page});
        return;
    case TInfoLink::Kind::Notification: {
        const auto& groups = m_doc.NotificationGroups();
        if (const auto found = groups.find(wanted->id); found != groups.end())
            m_commands.Run(Command::NotificationProperties, {found->second.get(), wanted->page});
        return;
    }
    }
}
