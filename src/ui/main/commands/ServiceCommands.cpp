#include "ui/main/commands/ServiceCommands.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "ui/common/WaitCursor.h"
#include "ui/main/status/StatusLine.h"

#include <QMenu>

#include <set>

namespace {

void Mark(QAction* action, bool marked) {
    action->setCheckable(marked);
    action->setChecked(marked);
}

std::vector<const CNotificationNode*> NotificationsByName(const CStationDoc& doc) {
    std::vector<const CNotificationNode*> groups;
    for (const auto& [id, group] : doc.NotificationGroups())
        groups.push_back(group.get());
    std::ranges::stable_sort(groups, TLessNoCase(), &CTreeNode::Name);
    return groups;
}

} // namespace

int CServiceCommands::SetMonitoring(std::span<const int> serviceIds, bool on) {
    const auto services = Select(serviceIds, [on](const CServiceNode& service) { return service.IsEnabled() != on; });
    if (on)
        std::ranges::for_each(services, &CServiceNode::ForgetLastResult);
    return Edit(services, tr("Change the current flag of monitoring: /%1/%2"),
                [on](CExtService& object) { object.SetEnabled(on); });
}

int CServiceCommands::AssignNotification(std::span<const int> serviceIds, int notificationId) {
    const CNotificationNode* group = m_doc.FindNotificationGroup(notificationId);
    if (!group)
        return 0;
    const auto services =
        Select(serviceIds, [group](const CServiceNode& service) { return service.NotificationId() != group->Id(); });
    return Edit(services, tr("Processing: /%1/%2"),
                [group](CExtService& object) { object.SetNotification(group->Id(), group->Name()); });
}

void CServiceCommands::AddMenus(QMenu& menu, const std::vector<int>& serviceIds, const CServiceNode* only,
                                const std::function<void(std::optional<int>, int)>& changed) {
    const auto report = [changed](std::optional<int> notificationId, int count) {
        if (changed && count > 0)
            changed(notificationId, count);
    };

    QMenu* monitoring = menu.addMenu(tr("&Monitoring"));
    for (const bool on : {true, false}) {
        // A command to switch monitoring, where the same words elsewhere name a setting's state.
        const QString text =
            only ? (on ? tr("ON", "switch") : tr("OFF", "switch")) : (on ? tr("all ON") : tr("all OFF"));
        QAction* action = monitoring->addAction(text, [=, this] { report({}, SetMonitoring(serviceIds, on)); });
        action->setObjectName(on ? "monitoringOn" : "monitoringOff");
        Mark(action, only && only->IsEnabled() == on);
    }

    QMenu* notifications = menu.addMenu(tr("No&tifications"));
    notifications->setObjectName("notifications");
    const auto groups = NotificationsByName(m_doc);
    // The one that is always there only switches notification off.
    if (groups.size() == 1) {
        notifications->addAction(tr("None"))->setEnabled(false);
        return;
    }
    const auto ids = std::make_shared<const std::vector<int>>(serviceIds);
    for (const CNotificationNode* group : groups) {
        const int id = group->Id();
        QAction* action = notifications->addAction(WithoutMnemonic(ToQString(group->Name())),
                                                   [=, this] { report(id, AssignNotification(*ids, id)); });
        Mark(action, only && only->NotificationId() == id);
    }
}

std::vector<CServiceNode*> CServiceCommands::Select(std::span<const int> serviceIds,
                                                    const std::function<bool(const CServiceNode&)>& wanted) const {
    std::vector<CServiceNode*> services;
    for (const int id : std::set(serviceIds.begin(), serviceIds.end())) {
        if (CServiceNode* service = m_doc.FindService(id); service && service->GetUiInstance() && wanted(*service))
            services.push_back(service);
    }
    return services;
}

int CServiceCommands::Edit(const std::vector<CServiceNode*>& services, const QString& status,
                           const std::function<void(CExtService&)>& edit) {
    const CWaitCursor wait;
    if (!services.empty())
        m_statusLine.ShowWork(Fill(status, services.front()->Device().NameOrAddress(), services.front()->Name()));
    const bool stored = m_doc.EditServices(services, edit);
    m_statusLine.SetStatusDone();
    return stored ? static_cast<int>(services.size()) : 0;
}
