#pragma once

#include "core/model/AlertState.h"
#include "core/model/DeviceNode.h"
#include "core/model/PluginCalls.h"
#include "core/model/ProbePlugin.h"

#include <QCoreApplication>

#include <mutex>

class CAppEnv;
struct TAlertOptions;

/// The settings of a new service on the server with that address.
std::string DefaultServiceConfig(const TAlertOptions& alerts, std::string_view address);

/// One monitored service. It holds the stored settings text and two probe objects made from it: one for the
/// user interface and one for the polls. Each reloads the text at its next use after a change.
class CServiceNode : public CTreeNode {
    Q_DECLARE_TR_FUNCTIONS(CServiceNode)

public:
    static constexpr NodeType kType = NodeType::Service;

    /// `plugin` is null when the type is not installed; such a service is never polled.
    CServiceNode(int id, TServiceRow row, CDeviceNode& device, const CProbePlugin* plugin, CAppEnv& env);

    // Callable from any thread.
    int Id() const { return m_id; }
    const CProbePlugin* GetPlugin() const { return m_plugin; }
    std::string ConfigText() const { return Stored().text; }

    CDeviceNode& Device() const { return *m_device; }
    const std::string& SubName() const { return m_subName; }
    bool IsEnabled() const { return m_enabled; }
    int NotificationId() const { return m_notificationId; }

    /// "type" or "type/sub-name".
    std::string GetDisplayName() const;

    const CPollResult& LastResult() const { return m_lastResult; }
    void ForgetLastResult() { SetLastResult({.serviceId = m_id, .pollTime = m_lastResult.pollTime}); }
    CAlertState& AlertState() { return m_alertState; }
    const CAlertState& AlertState() const { return m_alertState; }

    /// Null without a plug-in, and when the plug-in refuses the stored settings.
    CExtService* GetUiInstance();

    /// Notes, where a crash leaves them, that this thread calls the plug-in for this service, and why, while the
    /// note lives. Nothing is noted without a plug-in.
    CPluginCallNote NoteCalls(PluginCall call = PluginCall::Polling) const;

    /// Stores the settings of an object, usually that of GetUiInstance after an edit; CStationDoc::UpdateService
    /// then tells the views. On failure the user has been told, and the edit is undone.
    bool SaveFromInstance(CExtService& object);
    bool SaveConfig(std::string settings);

    // The rest belongs to the job engine.

    /// Forgets the results and alerts of the previous run. User-interface thread.
    void ResetRunState();

    /// Whether the result that was applied last is a failure.
    bool IsLastFailing() const { return m_lastFailing; }

    /// Scheduler thread. False when there is no monitoring object to be had.
    bool IsDue(const TLocalTime& now);

    /// Scheduler thread. False while the previous job is still queued or running.
    bool TryQueue() { return !m_queued.exchange(true); }
    void ClearQueued() { m_queued = false; }

    /// Polls, and stores what the probe has changed in its settings. Only for the worker that holds the queued
    /// job. Nothing when there is no monitoring object to be had.
    std::optional<TPollOutcome> Poll(const TPollLimits& limits);

    void ReleaseMonitorInstance();

private:
    friend class CStationDoc;

    /// Counts the changes of the stored text.
    using Revision = uint64_t;

    struct TStoredConfig {
        std::string text;
        std::string host; ///< for the default settings, on threads that may not ask the server node
    };

    struct TInstance {
        std::shared_ptr<CExtService> object;
        Revision revision = 0;
        bool refused = false; ///< it has not taken the text of that revision, and must never be stored
    };

    void Detach() override;
    void SetLastResult(const CPollResult& result);

    TStoredConfig Stored() const;
    bool Refresh(TInstance& instance) const;
    void RefreshMonitorInstance();
    TInstance GetMonitorInstance();
    void WriteBack(const TInstance& instance);

    bool Store(const std::function<std::string()>& makeSettings);

    /// The text to store for an edited object. Throws when it is not to be stored.
    std::string EditedConfig(CExtService& object) const;

    /// To be called under the database's lock, which orders the changes of the text as those of the row.
    void AdoptConfig(TStoredConfig stored);
    void AdoptEdit(std::string settings);
    void DiscardEdit();

    const int m_id;
    const CProbePlugin* const m_plugin;
    CAppEnv& m_env;
    const std::shared_ptr<CDeviceNode> m_device;

    mutable std::mutex m_storedMutex;
    TStoredConfig m_stored;
    std::atomic<Revision> m_revision = 0;

    TInstance m_ui;
    std::string m_subName;
    bool m_enabled = true;
    int m_notificationId = kNoNotification;
    CPollResult m_lastResult;
    CAlertState m_alertState;

    std::mutex m_monitorMutex;
    TInstance m_monitor;
    std::atomic<bool> m_queued = false;
    std::atomic<bool> m_lastFailing = false;
};
