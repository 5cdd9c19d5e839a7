#include "alerting/gateway/SmsGateway.h"

#include "platform/Files.h"
#include "platform/Profile.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* kSection = "SMS gateway";
constexpr const char* kSpool = "/var/spool/sms";

struct TPendingFile {
    std::string name;
    std::chrono::steady_clock::time_point queued;
};

struct TResult {
    uint32_t id;
    int32_t status;
    int32_t duration;
};

/// What the library holds for the process.
class CGateway {
public:
    static CGateway& Get() {
        static CGateway gateway;
        return gateway;
    }

    ~CGateway() {
        if (m_watcher.joinable()) {
            m_watcher.request_stop();
            m_watcher.join();
        }
    }

    void Register(GatewayResultFunction function) {
        const std::lock_guard lock(m_mutex);
        m_function = function;
        if (!m_watcher.joinable())
            m_watcher = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
    }

    uint32_t Queue(const std::string& serviceName, const std::string& text, const std::string& phone, int& error) {
        const TGatewaySettings settings = TGatewaySettings::Load();
        const auto service = std::ranges::find(settings.services, serviceName, &TGatewayService::name);
        if (service == settings.services.end()) {
            error = kGatewayNoService;
            return 0;
        }
        if (phone.empty() || phone.find_first_not_of("0123456789+- ") != std::string::npos) {
            error = kGatewayBadNumber;
            return 0;
        }
        const std::lock_guard lock(m_mutex);
        const uint32_t id = ++m_lastId;
        const std::string name = "quorvane-" + std::to_string(getpid()) + "-" + std::to_string(id);
        try {
            WriteFileAtomically(service->folder / name, "To: " + phone + "\nAlphabet: UTF-8\n\n" + text + "\n");
        } catch (const std::exception&) {
            error = kGatewayNotQueued;
            return 0;
        }
        m_pending[id] = {name, std::chrono::steady_clock::now()};
        m_sentFolder = settings.sentFolder;
        m_failedFolder = settings.failedFolder;
        return id;
    }

    std::vector<std::string>& Names() { return m_names; }

private:
    void Watch(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kGatewayScanMs));
            GatewayResultFunction function = nullptr;
            std::vector<TResult> results;
            {
                const std::lock_guard lock(m_mutex);
                function = m_function;
                for (auto entry = m_pending.begin(); entry != m_pending.end();) {
                    const std::optional<int32_t> status = StatusOf(entry->second.name);
                    if (!status) {
                        ++entry;
                        continue;
                    }
                    const auto waited = std::chrono::steady_clock::now() - entry->second.queued;
                    results.push_back({entry->first, *status,
                                       static_cast<int32_t>(std::chrono::ceil<std::chrono::seconds>(waited).count())});
                    entry = m_pending.erase(entry);
                }
            }
            // Not under the lock: the function may queue again.
            for (const TResult& result : results) {
                if (function)
                    function(result.id, result.status, result.status == kGatewaySent ? 0 : 1, 1, result.duration, 0, 0);
            }
        }
    }

    std::optional<int32_t> StatusOf(const std::string& name) const {
        std::error_code error;
        if (fs::exists(m_sentFolder / name, error))
            return kGatewaySent;
        if (fs::exists(m_failedFolder / name, error))
            return kGatewayFailed;
        return std::nullopt;
    }

    std::mutex m_mutex;
    GatewayResultFunction m_function = nullptr;
    uint32_t m_lastId = 0;
    std::map<uint32_t, TPendingFile> m_pending;
    fs::path m_sentFolder = fs::path(kSpool) / "sent";
    fs::path m_failedFolder = fs::path(kSpool) / "failed";
    std::vector<std::string> m_names;
    std::jthread m_watcher;
};

thread_local int t_lastError = kGatewayOk;

std::function<void(bool)>& Dialog() {
    static std::function<void(bool)> dialog;
    return dialog;
}

int ShowDialog(bool folders) {
    if (!Dialog())
        return -1;
    Dialog()(folders);
    return 0;
}

} // namespace

TGatewaySettings TGatewaySettings::Load() {
    CProfile profile(kSection);
    TGatewaySettings settings{
        .sentFolder = profile.value("sent", QString(kSpool) + "/sent").toString().toStdString(),
        .failedFolder = profile.value("failed", QString(kSpool) + "/failed").toString().toStdString(),
    };
    const int count = profile.beginReadArray("services");
    for (int i = 0; i < count; ++i) {
        profile.setArrayIndex(i);
        settings.services.push_back(
            {profile.value("name").toString().toStdString(), profile.value("folder").toString().toStdString()});
    }
    profile.endArray();
    if (!profile.contains("sent") && settings.services.empty())
        settings.services.push_back({"smsd", fs::path(kSpool) / "outgoing"});
    return settings;
}

void TGatewaySettings::Save() const {
    CProfile profile(kSection);
    profile.setValue("sent", QString::fromStdString(sentFolder.string()));
    profile.setValue("failed", QString::fromStdString(failedFolder.string()));
    profile.beginWriteArray("services", static_cast<int>(services.size()));
    for (int i = 0; i < static_cast<int>(services.size()); ++i) {
        profile.setArrayIndex(i);
        profile.setValue("name", QString::fromStdString(services[i].name));
        profile.setValue("folder", QString::fromStdString(services[i].folder.string()));
    }
    profile.endArray();
    profile.sync();
}

void SetGatewayDialog(std::function<void(bool)> show) {
    Dialog() = std::move(show);
}

extern "C" {

int IRegisterLogFn(GatewayResultFunction function) {
    if (!function)
        return 1;
    CGateway::Get().Register(function);
    return 0;
}

uint32_t IMessageCreate(const char* service, const char* text, const char* phone, const char*, double, int) {
    int error = kGatewayOk;
    const uint32_t id = CGateway::Get().Queue(service ? service : "", text ? text : "", phone ? phone : "", error);
    t_lastError = error;
    return id;
}

int IGetLastError() {
    return t_lastError;
}

int IServicesGetCount() {
    std::vector<std::string>& names = CGateway::Get().Names();
    names.clear();
    for (const TGatewayService& service : TGatewaySettings::Load().services)
        names.push_back(service.name);
    return static_cast<int>(names.size());
}

const char* IServicesGetName(int index) {
    const std::vector<std::string>& names = CGateway::Get().Names();
    return index >= 0 && index < static_cast<int>(names.size()) ? names[index].c_str() : "";
}

int IConfig(int) {
    return ShowDialog(false);
}

int ILineDialParams(int) {
    return ShowDialog(true);
}
}
