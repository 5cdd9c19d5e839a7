#include "core/model/StationDoc.h"

#include "base/Text.h"
#include "platform/Notice.h"

namespace {

template <class Map, class Key>
auto* FindNode(const Map& nodes, const Key& key) {
    const auto found = nodes.find(key);
    return found != nodes.end() ? found->second.get() : nullptr;
}

/// "Web  7" for 10.0.0.7 in the group Web. A server that is not known by four numbers keeps its name.
std::string NumberedName(const TDeviceRow& row) {
    const std::vector<std::string> parts = Split(row.address, '.');
    const auto isNumber = [](const std::string& part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    };
    if (parts.size() != 4 || !std::ranges::all_of(parts, isNumber))
        return row.name;
    return fmt::format("{}{:3}", row.groupName, LeadingInt(parts.back()));
}

} // namespace

CStationDoc::CStationDoc(CAppEnv& env, const CProbePluginRegistry& plugins) : m_env(env), m_plugins(plugins) {
    m_notifications[kNoNotification] =
        std::make_shared<CNotificationNode>(kNoNotification, TNotificationRow{tr("Disabled").toStdString(), {}});
}

CStationDoc::~CStationDoc() {
    for (const auto& [id, service] : m_services)
        service->Detach();
}

NotificationNames CStationDoc::GetNotificationNames() const {
    NotificationNames names;
    for (const auto& [id, group] : m_notifications)
        names[id] = group->Name();
    return names;
}

CServerGroupNode* CStationDoc::FindServerGroup(std::string_view name) const {
    return FindNode(m_groups, name);
}

CDeviceNode* CStationDoc::FindDevice(int id) const {
    return FindNode(m_devices, id);
}

CServiceNode* CStationDoc::FindService(int id) const {
    return FindNode(m_services, id);
}

CNotificationNode* CStationDoc::FindNotificationGroup(int id) const {
    return FindNode(m_notifications, id);
}

CNotificationNode* CStationDoc::FindNotificationGroup(std::string_view name) const {
    for (const auto& [id, group] : m_notifications) {
        if (EqualsNoCase(group->Name(), name))
            return group.get();
    }
    return nullptr;
}

std::vector<std::shared_ptr<CServiceNode>> CStationDoc::SnapshotServices() const {
    const std::scoped_lock lock(m_snapshotMutex);
    std::vector<std::shared_ptr<CServiceNode>> services;
    services.reserve(m_services.size());
    for (const auto& [id, service] : m_services)
        services.push_back(service);
    return services;
}

std::optional<CNotifyGroupConfig> CStationDoc::SnapshotNotificationConfig(int id) const {
    const std::scoped_lock lock(m_snapshotMutex);
    const CNotificationNode* group = FindNotificationGroup(id);
    return group ? std::optional(group->Config()) : std::nullopt;
}

CServerGroupNode& CStationDoc::AddServerGroup(std::string_view name, int actions) {
    if (CServerGroupNode* existing = FindServerGroup(name))
        return *existing;
    const auto group = std::make_shared<CServerGroupNode>(std::string(name));
    m_groups[group->Name()] = group;
    emit NodeAdded({group.get(), actions});
    return *group;
}

bool CStationDoc::UpdateServerGroup(CServerGroupNode& group, const TGroupChange& change) {
    const bool renamed = !EqualsNoCase(change.name, group.Name());
    const bool changesServers = change.renameServers || change.iconType;
    if (!renamed && !changesServers)
        return false;
    if (renamed && FindServerGroup(change.name))
        return RefuseTaken(change.name);

    const std::string name = renamed ? change.name : group.Name();
    const auto changedRow = [&](const CDeviceNode& device) {
        TDeviceRow row = device.Row();
        row.groupName = name;
        row.iconType = change.iconType.value_or(row.iconType);
        if (change.renameServers)
            row.name = NumberedName(row);
        return row;
    };
    const bool stored = Database().TryStore([&] {
        for (const CDeviceNode* device : group.Devices())
            Database().UpdateRow(device->Id(), changedRow(*device));
    });
    if (!stored)
        return false;

    RenameServerGroup(group, name);
    if (changesServers) {
        for (CDeviceNode* device : group.Devices()) {
            device->Assign(changedRow(*device), group);
            emit NodeChanged({device, kRepaintWithoutItem});
        }
    }
    emit NodeChanged({&group, kRepaintWithoutItem | (renamed ? kSortSiblings | kReportSelection : 0) |
                                  (change.renameServers ? kSortChildren : 0)});
    return true;
}

void CStationDoc::RenameServerGroup(CServerGroupNode& group, const std::string& name) {
    auto entry = m_groups.extract(group.Name());
    entry.key() = name;
    m_groups.insert(std::move(entry));
    group.SetName(name);
}

bool CStationDoc::RefuseTaken(std::string_view name) {
    PostNotice(Fill(tr("%1 already has added."), name), TNotice::Level::Information);
    return false;
}

CDeviceNode* CStationDoc::AddDevice(const TDeviceRow& row, int actions) {
    const std::vector<CDeviceNode*> added = AddDevices({&row, 1}, actions);
    return added.empty() ? nullptr : added.front();
}

std::vector<CDeviceNode*> CStationDoc::AddDevices(std::span<const TDeviceRow> rows, int actions) {
    std::vector<int> ids;
    const bool stored = Database().TryStore([&] {
        for (const TDeviceRow& row : rows) {
            const int existing = Database().FindDeviceId(row.groupName, row.address);
            ids.push_back(existing != 0 ? existing : Database().InsertRow(row));
        }
    });
    std::vector<CDeviceNode*> devices;
    for (size_t i = 0; stored && i < rows.size(); ++i) {
        CDeviceNode* existing = FindDevice(ids[i]);
        devices.push_back(existing ? existing : &AttachDevice(ids[i], rows[i], actions));
    }
    return devices;
}

CDeviceNode& CStationDoc::AttachDevice(int id, const TDeviceRow& row, int actions) {
    CServerGroupNode& group = AddServerGroup(row.groupName, kEnsureVisible);
    const auto device = std::make_shared<CDeviceNode>(id, row, group);
    m_devices[id] = device;
    group.m_devices.push_back(device.get());
    emit NodeAdded({device.get(), actions});
    return *device;
}

bool CStationDoc::UpdateDevice(CDeviceNode& device, const TDeviceRow& row, int actions) {
    if (const CServerGroupNode* target = FindServerGroup(row.groupName)) {
        const CDeviceNode* holder = target->FindDevice(row.address);
        if (holder && holder != &device)
            return RefuseTaken(row.address);
    }
    if (!Database().TryStore([&] { Database().UpdateRow(device.Id(), row); }))
        return false;

    CServerGroupNode& previous = device.Group();
    CServerGroupNode& group = AddServerGroup(row.groupName);
    device.Assign(row, group);
    if (&group == &previous) {
        emit NodeChanged({&device, actions});
        return true;
    }
    std::erase(previous.m_devices, &device);
    group.m_devices.push_back(&device);
    emit DeviceMoved({&device, actions, &previous});
    return true;
}

CServiceNode* CStationDoc::CreateService(CDeviceNode& device, std::string typeName, int actions) {
    return AddService({&device, std::move(typeName), {}}, actions);
}

CServiceNode* CStationDoc::AddService(const TNewService& service, int actions) {
    const std::vector<CServiceNode*> added = AddServices({&service, 1}, actions);
    return added.empty() ? nullptr : added.front();
}

std::vector<CServiceNode*> CStationDoc::AddServices(std::span<const TNewService> services, int actions) {
    std::map<int, TServiceRow> rows;
    const bool stored = Database().TryStore([&] {
        for (const auto& [device, typeName, settings] : services) {
            TServiceRow row{device->Id(), typeName,
                            settings.empty() ? DefaultServiceConfig(*m_env.Options(), device->Address()) : settings};
            const int id = Database().InsertRow(row);
            rows[id] = std::move(row);
        }
    });
    if (!stored)
        return {};

    std::vector<CServiceNode*> added;
    for (auto& [id, row] : rows) {
        CDeviceNode& device = *FindDevice(row.deviceId);
        added.push_back(&AttachService(id, std::move(row), device, actions));
    }
    return added;
}

CServiceNode& CStationDoc::AttachService(int id, TServiceRow row, CDeviceNode& device, int actions) {
    const CProbePlugin* plugin = m_plugins.Find(row.typeName);
    if (plugin && (std::ranges::count(m_servicesWithoutPlugin, id) > 0 ||
                   std::ranges::count(m_pluginsLeftOut, plugin->Path().filename().string()) > 0))
        plugin = nullptr;
    const auto service = std::make_shared<CServiceNode>(id, std::move(row), device, plugin, m_env);
    {
        const std::scoped_lock lock(m_snapshotMutex);
        m_services[id] = service;
    }
    device.m_services.push_back(service.get());
    m_env.AdjustPollListMax(m_services.size());
    emit NodeAdded({service.get(), actions});
    return *service;
}

void CStationDoc::UpdateService(CServiceNode& service, int actions) {
    emit NodeChanged({&service, actions});
}

bool CStationDoc::EditServices(std::span<CServiceNode* const> services, const std::function<void(CExtService&)>& edit,
                               int actions) {
    return StoreEdits(services, edit, actions, [] {});
}

bool CStationDoc::StoreEdits(std::span<CServiceNode* const> services, const std::function<void(CExtService&)>& edit,
                             int actions, const std::function<void()>& alsoStore) {
    std::vector<std::pair<CServiceNode*, std::string>> edited;
    auto lock = Database().Lock();
    const bool stored = Database().TryStore([&] {
        for (CServiceNode* service : services) {
            const CPluginCallNote note = service->NoteCalls(PluginCall::ChangingSettings);
            CExtService* object = service->GetUiInstance();
            if (!object)
                continue;
            edit(*object);
            if (!object->IsModified())
                continue;
            edited.emplace_back(service, service->EditedConfig(*object));
            Database().UpdateServiceConfig(service->Id(), edited.back().second);
        }
        alsoStore();
    });
    if (!stored) {
        std::ranges::for_each(services, &CServiceNode::DiscardEdit);
        return false;
    }

    for (auto& [service, settings] : edited) {
        const CPluginCallNote note = service->NoteCalls(PluginCall::ChangingSettings);
        service->AdoptEdit(std::move(settings));
    }
    lock.unlock();
    for (const auto& [service, settings] : edited)
        UpdateService(*service, actions);
    return true;
}

CNotificationNode* CStationDoc::AddNotificationGroup(const TNotificationRow& row) {
    int id = 0;
    if (row.config.empty() || !Database().TryStore([&] { id = Database().InsertRow(row); }))
        return nullptr;
    return &AttachNotificationGroup(id, row, kSelectItem | kRepaintWithoutItem);
}

CNotificationNode& CStationDoc::AttachNotificationGroup(int id, const TNotificationRow& row, int actions) {
    const auto group = std::make_shared<CNotificationNode>(id, row);
    {
        const std::scoped_lock lock(m_snapshotMutex);
        m_notifications[id] = group;
    }
    emit NodeAdded({group.get(), actions});
    return *group;
}

bool CStationDoc::UpdateNotificationGroup(CNotificationNode& group, const TNotificationRow& row, int actions) {
    if (group.Id() == kNoNotification || !Database().TryStore([&] { Database().UpdateRow(group.Id(), row); }))
        return false;
    group.SetName(row.name);
    {
        const std::scoped_lock lock(m_snapshotMutex);
        group.m_config = CNotifyGroupConfig(row.config);
    }
    emit NodeChanged({&group, actions});
    return true;
}

bool CStationDoc::DeleteNode(CTreeNode& node) {
    if (!node.IsAlive())
        return false;
    if (auto* group = NodeCast<CServerGroupNode>(&node))
        return DeleteServerGroup(*group);
    if (auto* device = NodeCast<CDeviceNode>(&node))
        return DeleteDevice(*device);
    if (auto* service = NodeCast<CServiceNode>(&node))
        return DeleteService(*service);
    auto* notification = NodeCast<CNotificationNode>(&node);
    return notification && DeleteNotificationGroup(*notification);
}

bool CStationDoc::DeleteServerGroup(CServerGroupNode& group) {
    const std::vector<CDeviceNode*> devices = group.Devices();
    const bool stored = Database().TryStore([&] {
        for (const CDeviceNode* device : devices)
            Database().DeleteDevice(device->Id());
    });
    if (!stored)
        return false;
    Remove(group, [&] {
        for (CDeviceNode* device : devices)
            RemoveDevice(*device);
        m_groups.erase(group.Name());
    });
    return true;
}

bool CStationDoc::DeleteDevice(CDeviceNode& device) {
    if (!Database().TryStore([&] { Database().DeleteDevice(device.Id()); }))
        return false;
    RemoveDevice(device);
    return true;
}

bool CStationDoc::DeleteService(CServiceNode& service) {
    if (!Database().TryStore([&] { Database().DeleteService(service.Id()); }))
        return false;
    RemoveService(service);
    return true;
}

bool CStationDoc::DeleteNotificationGroup(CNotificationNode& group) {
    if (group.Id() == kNoNotification)
        return false;
    std::vector<CServiceNode*> users;
    for (const auto& [id, service] : m_services) {
        if (service->NotificationId() == group.Id())
            users.push_back(service.get());
    }
    const auto clearNotification = [](CExtService& object) { object.SetNotification(kNoNotification, ""); };
    if (!StoreEdits(users, clearNotification, 0, [&] { Database().DeleteNotification(group.Id()); }))
        return false;
    Remove(group, [&] {
        const std::scoped_lock lock(m_snapshotMutex);
        m_notifications.erase(group.Id());
    });
    return true;
}

void CStationDoc::RemoveDevice(CDeviceNode& device) {
    Remove(device, [&] {
        for (CServiceNode* service : std::vector(device.Services()))
            RemoveService(*service);
        std::erase(device.Group().m_devices, &device);
        m_devices.erase(device.Id());
    });
}

void CStationDoc::RemoveService(CServiceNode& service) {
    Remove(service, [&] {
        CDeviceNode& device = service.Device();
        std::erase(device.m_services, &service);
        if (device.m_polledLast == &service)
            device.m_polledLast = nullptr;
        const std::scoped_lock lock(m_snapshotMutex);
        m_services.erase(service.Id());
        m_env.AdjustPollListMax(m_services.size());
    });
}

void CStationDoc::Remove(CTreeNode& node, const std::function<void()>& unlink) {
    const std::shared_ptr<CTreeNode> keptAlive = SharedNode(node);
    emit NodeRemoving(&node);
    unlink();
    node.Detach();
    emit NodeRemoved(&node);
}

template <class Task>
int CStationDoc::AddTask(std::map<int, Task>& tasks, const Task& task) {
    int id = 0;
    if (!Database().TryStore([&] { id = Database().InsertRow(task); }))
        return 0;
    tasks[id] = task;
    return id;
}

template <class Task>
bool CStationDoc::UpdateTask(std::map<int, Task>& tasks, int id, const Task& task) {
    if (!tasks.contains(id) || !Database().TryStore([&] { Database().UpdateRow(id, task); }))
        return false;
    tasks[id] = task;
    return true;
}

int CStationDoc::AddReportTask(const TReportTask& task) {
    return AddTask(m_reportTasks, task);
}

bool CStationDoc::UpdateReportTask(int id, const TReportTask& task) {
    return UpdateTask(m_reportTasks, id, task);
}

bool CStationDoc::DeleteReportTask(int id) {
    return Database().TryStore([&] { Database().DeleteReportTask(id); }) && m_reportTasks.erase(id) != 0;
}

int CStationDoc::AddHtmlViewTask(const THtmlViewTask& task) {
    return AddTask(m_htmlViewTasks, task);
}

bool CStationDoc::UpdateHtmlViewTask(int id, const THtmlViewTask& task) {
    return UpdateTask(m_htmlViewTasks, id, task);
}

bool CStationDoc::DeleteHtmlViewTask(int id) {
    return Database().TryStore([&] { Database().DeleteHtmlViewTask(id); }) && m_htmlViewTasks.erase(id) != 0;
}

void CStationDoc::OnMonitoringStarted() {
    if (!std::exchange(m_monitoring, true))
        emit MonitoringStarted();
}

void CStationDoc::OnMonitoringStopped() {
    if (std::exchange(m_monitoring, false))
        emit MonitoringStopped();
}

void CStationDoc::ApplyPollResult(const CPollResult& result) {
    CServiceNode* service = FindService(result.serviceId);
    if (!service)
        return;
    service->SetLastResult(result);
    service->Device().m_polledLast = service;
    emit PollResultApplied(service);
}
