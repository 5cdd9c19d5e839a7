#include "core/model/ServiceNode.h"

#include "base/Text.h"
#include "base/XmlNode.h"
#include "core/settings/AppEnv.h"
#include "platform/Clock.h"

std::string DefaultServiceConfig(const TAlertOptions& alerts, std::string_view address) {
    std::string host;
    XmlEscape(host, address);
    return fmt::format("<poll fpoll=\"1\" subname=>\n"
                       "</poll>\n"
                       "\n"
                       "<schedule>\n"
                       "\t<day type=\"0\" dayofweek=\"FFFFFFF\"></day>\n"
                       "\t<time type =\"0\" start=\"9\" end=\"17\"></time>\n"
                       "</schedule>\n"
                       "\n"
                       "<alert>\n"
                       "\n"
                       "\t<notification id=\"-1\" name=\"\"></notification>\n"
                       "\t<condition basediv=\"{}\" recentresult=\"{}\" recentfail=\"{}\" failsequence=\"{}\" "
                       "interval=\"{}\"></condition>\n"
                       "</alert>\n"
                       "\n"
                       "<isp>\n"
                       "\t<server host=\"{}\">\n"
                       "\t</server>\n"
                       "</isp>",
                       alerts.alert_condition, alerts.alert_recentresult, alerts.alert_recentfail,
                       alerts.alert_failsequence, alerts.alert_interval, host);
}

CServiceNode::CServiceNode(int id, TServiceRow row, CDeviceNode& device, const CProbePlugin* plugin, CAppEnv& env)
    : CTreeNode(kType, std::move(row.typeName)), m_id(id), m_plugin(plugin), m_env(env), m_device(SharedNode(device)) {
    m_lastResult.serviceId = id;
    m_lastResult.pollTime = SystemClock().OleDate();
    AdoptEdit(row.config.empty() ? DefaultServiceConfig(*env.Options(), device.Address()) : std::move(row.config));
}

std::string CServiceNode::GetDisplayName() const {
    return m_subName.empty() ? Name() : Name() + '/' + m_subName;
}

CExtService* CServiceNode::GetUiInstance() {
    if (!IsAlive() || !m_plugin)
        return m_ui.object.get();
    const CPluginCallNote note = NoteCalls();
    if (Refresh(m_ui) && !m_ui.refused) {
        m_subName = m_ui.object->GetSubName();
        m_enabled = m_ui.object->IsEnabled();
        m_notificationId = m_ui.object->GetNotificationId();
    }
    return m_ui.object.get();
}

bool CServiceNode::SaveFromInstance(CExtService& object) {
    return Store([&] { return EditedConfig(object); });
}

bool CServiceNode::SaveConfig(std::string settings) {
    return Store([&] { return std::move(settings); });
}

bool CServiceNode::Store(const std::function<std::string()>& makeSettings) {
    CConfigDatabase& database = m_env.Database();
    const auto lock = database.Lock();
    std::string settings;
    const bool stored = database.TryStore([&] {
        settings = makeSettings();
        database.UpdateServiceConfig(m_id, settings);
    });
    if (stored)
        AdoptEdit(std::move(settings));
    else
        DiscardEdit();
    return stored;
}

void CServiceNode::ResetRunState() {
    ForgetLastResult();
    m_alertState = {};
    m_queued = false;
}

bool CServiceNode::IsDue(const TLocalTime& now) {
    const std::scoped_lock lock(m_monitorMutex);
    if (!m_plugin)
        return false;
    const CPluginCallNote note = NoteCalls();
    // Only this thread queues a job, so without one no poll can begin under the reload.
    if (!m_queued)
        RefreshMonitorInstance();
    return m_monitor.object && m_monitor.object->IsDue(now);
}

std::optional<TPollOutcome> CServiceNode::Poll(const TPollLimits& limits) {
    if (!m_plugin)
        return std::nullopt;
    const CPluginCallNote note = NoteCalls();
    const TInstance instance = GetMonitorInstance();
    if (!instance.object)
        return std::nullopt;
    TPollOutcome outcome = instance.object->Poll(limits);
    if (!instance.refused && instance.object->IsModified())
        WriteBack(instance);
    return outcome;
}

void CServiceNode::ReleaseMonitorInstance() {
    const std::scoped_lock lock(m_monitorMutex);
    m_monitor = {};
}

void CServiceNode::Detach() {
    CTreeNode::Detach();
    m_ui = {};
}

void CServiceNode::SetLastResult(const CPollResult& result) {
    m_lastResult = result;
    m_lastFailing = IsFailing(result.status);
}

CServiceNode::TStoredConfig CServiceNode::Stored() const {
    const std::scoped_lock lock(m_storedMutex);
    return m_stored;
}

CPluginCallNote CServiceNode::NoteCalls(PluginCall call) const {
    const std::scoped_lock lock(m_storedMutex);
    return {m_plugin ? m_plugin->Path() : std::filesystem::path(), m_id, m_stored.host, Name(), call};
}

// True when the object has been made, or offered a newer text. One that refuses it keeps its settings.
bool CServiceNode::Refresh(TInstance& instance) const {
    if (!m_plugin || (instance.object && instance.revision == m_revision))
        return false;
    instance.revision = m_revision;
    const std::string settings = ConfigText();
    if (instance.object)
        instance.refused = !TrySetConfig(*instance.object, settings);
    else
        instance.object = m_plugin->CreateService(settings);
    return instance.object != nullptr;
}

void CServiceNode::RefreshMonitorInstance() {
    if (Refresh(m_monitor) && m_monitor.refused)
        TrySetConfig(*m_monitor.object, DefaultServiceConfig(*m_env.Options(), Stored().host));
}

CServiceNode::TInstance CServiceNode::GetMonitorInstance() {
    const std::scoped_lock lock(m_monitorMutex);
    RefreshMonitorInstance();
    return m_monitor;
}

void CServiceNode::WriteBack(const TInstance& instance) {
    CConfigDatabase& database = m_env.Database();
    const auto lock = database.Lock();
    // An edit that was made during the poll wins.
    if (instance.revision != m_revision)
        return;
    std::string settings;
    const bool stored = database.TryStore([&] {
        settings = instance.object->GetConfig();
        database.UpdateServiceConfig(m_id, settings);
    });
    if (stored)
        AdoptConfig({std::move(settings), Stored().host});
}

std::string CServiceNode::EditedConfig(CExtService& object) const {
    if (&object == m_ui.object.get() && m_ui.refused)
        throw std::runtime_error(Fill(tr("The stored settings of %1 cannot be read."), GetDisplayName()).toStdString());
    return object.GetConfig();
}

void CServiceNode::AdoptConfig(TStoredConfig stored) {
    const std::scoped_lock lock(m_storedMutex);
    m_stored = std::move(stored);
    ++m_revision;
}

void CServiceNode::AdoptEdit(std::string settings) {
    AdoptConfig({std::move(settings), m_device->Address()});
    GetUiInstance();
}

void CServiceNode::DiscardEdit() {
    m_ui.revision = 0;
    GetUiInstance();
}
