#pragma once

#include "core/model/NotificationNode.h"
#include "core/model/ProbePluginRegistry.h"
#include "core/model/ServiceNode.h"
#include "core/model/ViewHint.h"
#include "core/settings/AppEnv.h"
#include "platform/QueuedCall.h"

#include <QObject>

#include <span>
#include <thread>

/// How long a run of many small steps may keep the user-interface thread from its other events.
constexpr std::chrono::milliseconds kEventSlice{20};

/// A service to add. Without a settings text it gets the default one.
struct TNewService {
    CDeviceNode* device = nullptr;
    std::string typeName;
    std::string settings;
};

/// What CStationDoc::UpdateServerGroup does to a group and its servers.
struct TGroupChange {
    std::string name;           ///< a change of case alone is no change
    bool renameServers = false; ///< to the group's name and the last number of their address
    std::optional<int> iconType;
};

/// The model: what is monitored, who is told, and the tasks. It lives on the user-interface thread; other
/// threads may only take snapshots.
///
/// Every change is stored first, as one transaction. When that fails or is refused, the user has been told
/// why, the model is as it was, and the result is false, null, 0 or empty. `actions` are ViewAction bits.
class CStationDoc : public QObject {
    Q_OBJECT

public:
    template <class Node>
    using NodesById = std::map<int, std::shared_ptr<Node>>;
    using GroupsByName = std::map<std::string, std::shared_ptr<CServerGroupNode>, std::less<>>;

    CStationDoc(CAppEnv& env, const CProbePluginRegistry& plugins);
    ~CStationDoc() override;

    CAppEnv& Env() const { return m_env; }
    const CProbePluginRegistry& Plugins() const { return m_plugins; }

    /// Reads monitor.bin on a thread, and attaches what the model lacks in slices between other events.
    /// Ignored while a load runs.
    void LoadAsync();

    /// The same, to its end, on this thread.
    void Load();
    bool IsLoading() const { return m_loading; }

    /// The services of these ids, and all services of the plug-ins of these file names, are loaded as ones whose type
    /// is not installed, so that nothing of this run calls those plug-ins for them. Their stored settings stay as
    /// they are.
    void LeaveWithoutPlugin(std::vector<int> serviceIds, std::vector<std::string> plugins) {
        m_servicesWithoutPlugin = std::move(serviceIds);
        m_pluginsLeftOut = std::move(plugins);
    }

    const GroupsByName& ServerGroups() const { return m_groups; }
    const NodesById<CDeviceNode>& Devices() const { return m_devices; }
    const NodesById<CServiceNode>& Services() const { return m_services; }
    const std::map<int, TReportTask>& ReportTasks() const { return m_reportTasks; }
    const std::map<int, THtmlViewTask>& HtmlViewTasks() const { return m_htmlViewTasks; }

    /// Under kNoNotification stands the group "Disabled", which is never announced, changed or deleted.
    const NodesById<CNotificationNode>& NotificationGroups() const { return m_notifications; }
    NotificationNames GetNotificationNames() const;

    // Null when there is none. Case counts in the name of a server group, but not in that of a notification group.
    CServerGroupNode* FindServerGroup(std::string_view name) const;
    CDeviceNode* FindDevice(int id) const;
    CServiceNode* FindService(int id) const;
    CNotificationNode* FindNotificationGroup(int id) const;
    CNotificationNode* FindNotificationGroup(std::string_view name) const;

    // Callable from any thread.
    std::vector<std::shared_ptr<CServiceNode>> SnapshotServices() const;
    std::optional<CNotifyGroupConfig> SnapshotNotificationConfig(int id) const;

    /// The group of that name, made when it is missing.
    CServerGroupNode& AddServerGroup(std::string_view name, int actions = kSelectItem | kRepaintWithoutItem);

    /// False also when there is nothing to do. A name that another group has is refused.
    bool UpdateServerGroup(CServerGroupNode& group, const TGroupChange& change);

    /// Makes the group when it is missing. An address that the group has already gives that server, unchanged.
    CDeviceNode* AddDevice(const TDeviceRow& row, int actions = 0);
    std::vector<CDeviceNode*> AddDevices(std::span<const TDeviceRow> rows, int actions = 0);

    /// Also moves the server to the group that the row names. An address that is taken there is refused.
    bool UpdateDevice(CDeviceNode& device, const TDeviceRow& row, int actions = 0);

    /// With the default settings.
    CServiceNode* CreateService(CDeviceNode& device, std::string typeName, int actions = 0);
    CServiceNode* AddService(const TNewService& service, int actions = 0);
    std::vector<CServiceNode*> AddServices(std::span<const TNewService> services, int actions = 0);

    /// Tells the views of a service that has stored its own settings.
    void UpdateService(CServiceNode& service, int actions = 0);

    /// Runs `edit` on the probe object of each service that has one, and stores and announces those it modified.
    bool EditServices(std::span<CServiceNode* const> services, const std::function<void(CExtService&)>& edit,
                      int actions = 0);

    /// A group without a configuration text is refused silently.
    CNotificationNode* AddNotificationGroup(const TNotificationRow& row);
    bool UpdateNotificationGroup(CNotificationNode& group, const TNotificationRow& row, int actions = 0);

    /// With all that is below it. The services of a notification group stay, without a notification.
    bool DeleteNode(CTreeNode& node);

    /// Returns the id.
    int AddReportTask(const TReportTask& task);
    bool UpdateReportTask(int id, const TReportTask& task);
    bool DeleteReportTask(int id);
    int AddHtmlViewTask(const THtmlViewTask& task);
    bool UpdateHtmlViewTask(int id, const THtmlViewTask& task);
    bool DeleteHtmlViewTask(int id);

    /// To be called when the program options have changed.
    void RefreshAllViews() { emit SettingsChanged(); }

    bool IsMonitoring() const { return m_monitoring; }
    void OnMonitoringStarted();
    void OnMonitoringStopped();

    /// The result of a service that has been deleted meanwhile is ignored.
    void ApplyPollResult(const CPollResult& result);
    void OnCycleEnded(int failingServices) { emit CycleEnded(failingServices); }

signals:
    // All are emitted on the user-interface thread, for direct connections.

    void LoadStarted();
    void Loaded();

    /// A parent is announced before its children; loaded notification groups come before all servers.
    void NodeAdded(const TViewHint& hint);
    void NodeChanged(const TViewHint& hint);
    void DeviceMoved(const TViewHint& hint);

    /// The node is still whole. Its children follow, each with both signals, and then its own NodeRemoved.
    void NodeRemoving(CTreeNode* node);

    /// The node has left the model, and may be destroyed after this signal.
    void NodeRemoved(CTreeNode* node);

    void SettingsChanged();
    void MonitoringStarted();
    void MonitoringStopped();

    /// The result is the service's LastResult.
    void PollResultApplied(CServiceNode* service);

    /// The time-out of a cycle's polls has passed.
    void CycleEnded(int failingServices);

private:
    /// The rows of monitor.bin that are still to be attached.
    struct TStoredModel {
        std::map<int, TNotificationRow> notifications;
        std::map<int, TDeviceRow> devices;
        std::map<int, TServiceRow> services;
        std::map<int, TReportTask> reportTasks;
        std::map<int, THtmlViewTask> htmlViewTasks;
    };

    CConfigDatabase& Database() const { return m_env.Database(); }

    void ReadModel();
    void AttachSlice();
    bool AttachNext();
    void FinishLoad();

    CDeviceNode& AttachDevice(int id, const TDeviceRow& row, int actions);
    CServiceNode& AttachService(int id, TServiceRow row, CDeviceNode& device, int actions);
    CNotificationNode& AttachNotificationGroup(int id, const TNotificationRow& row, int actions);

    bool StoreEdits(std::span<CServiceNode* const> services, const std::function<void(CExtService&)>& edit, int actions,
                    const std::function<void()>& alsoStore);
    void RenameServerGroup(CServerGroupNode& group, const std::string& name);
    static bool RefuseTaken(std::string_view name);

    bool DeleteServerGroup(CServerGroupNode& group);
    bool DeleteDevice(CDeviceNode& device);
    bool DeleteService(CServiceNode& service);
    bool DeleteNotificationGroup(CNotificationNode& group);
    void RemoveDevice(CDeviceNode& device);
    void RemoveService(CServiceNode& service);
    void Remove(CTreeNode& node, const std::function<void()>& unlink);

    template <class Task>
    int AddTask(std::map<int, Task>& tasks, const Task& task);
    template <class Task>
    bool UpdateTask(std::map<int, Task>& tasks, int id, const Task& task);

    CAppEnv& m_env;
    const CProbePluginRegistry& m_plugins;
    bool m_loading = false;
    bool m_monitoring = false;
    std::vector<int> m_servicesWithoutPlugin;
    std::vector<std::string> m_pluginsLeftOut;

    GroupsByName m_groups;
    NodesById<CDeviceNode> m_devices;
    std::map<int, TReportTask> m_reportTasks;
    std::map<int, THtmlViewTask> m_htmlViewTasks;

    /// Held to change what the snapshots read, and to read it on another thread.
    mutable std::mutex m_snapshotMutex;
    NodesById<CServiceNode> m_services;
    NodesById<CNotificationNode> m_notifications;

    /// The load thread's, until that has been joined.
    TStoredModel m_stored;
    CQueuedCall m_attachSlice{[this] { AttachSlice(); }};
    std::jthread m_loadThread;
};
