#pragma once

#include "core/model/ProbePlugin.h"
#include "core/settings/Options.h"
#include "platform/QueuedCall.h"
#include "platform/StopSignal.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

/// The addresses from a.b.c.first to a.b.c.last; none when `last` lies below `first` or beyond 255.
std::vector<std::string> AddressRange(const std::string& start, int last);

/// The range of a subnet for the address's block of the mask's last number: .1 to .254 of a /24. A block of two
/// addresses or one holds no host.
std::pair<std::string, int> SubnetRange(const std::string& address, const std::string& mask);

/// Pings every address from a pool of threads, and asks each chosen probe type whether its service answers on
/// the hosts that did. Results reach the owner as signals on the user-interface thread. It always finishes:
/// when every job is done, or soon after Stop.
class CDiscoveryScan : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kPingTimeout{2000};

    struct THost {
        std::string address;
        std::optional<int> rtt; ///< milliseconds, at least 1; none without an answer
        std::vector<std::string> found;
    };

    /// `plugins` are the types to look for; the default type counts as found on every host that answers.
    CDiscoveryScan(std::vector<std::string> addresses, std::vector<const CProbePlugin*> plugins, TAlertOptions alerts,
                   const CProbePlugin* defaultPlugin);
    ~CDiscoveryScan() override;

    void Start();

    /// Returns at once; Finished follows when the threads have ended.
    void Stop();

    bool IsRunning() const { return m_running; }
    bool IsStopped() const { return m_stop.IsRaised(); }

    /// Whether this user lacked the right to send an echo request.
    bool LackedPingRight() const { return m_lackedRight; }

    /// What has reached the user-interface thread so far.
    const std::vector<THost>& Hosts() const { return m_hosts; }

    /// The probe time-out for a host that answered in `rtt` milliseconds.
    static std::chrono::milliseconds ProbeTimeout(int rtt);

signals:
    void HostPinged(int host);
    void ServiceFound(int host);
    void Progress(const QString& text, int percent);
    void Finished();

private:
    /// What a worker hands to the user-interface thread.
    struct TEvent {
        enum class Kind { Pinged, Found, Ended } kind;
        int host = 0;
        std::optional<int> rtt;
        std::string type;
    };

    struct TJob {
        int host;
        const CProbePlugin* plugin = nullptr; ///< none: a ping
        std::chrono::milliseconds timeout{};
    };

    void Work();
    void Ping(int host);
    void Check(const TJob& job);
    void Post(TJob job);
    void JobDone();
    void Tick();
    void Hand(TEvent event);
    void Deliver();

    std::vector<const CProbePlugin*> m_plugins;
    TAlertOptions m_alerts;
    const CProbePlugin* m_default;
    std::vector<std::string> m_addresses;
    std::vector<THost> m_hosts;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<TJob> m_jobs;
    int m_pending = 0;
    std::vector<TEvent> m_events;

    std::atomic<int> m_hostsLeft = 0;
    std::atomic<int> m_servicesLeft = 0;
    std::atomic<int64_t> m_progressDone = 0;
    std::atomic<int64_t> m_progressTotal = 0;
    std::atomic<int> m_workersRunning = 0;
    std::atomic<bool> m_lackedRight = false;
    bool m_running = false;

    CStopSignal m_stop;
    CQueuedCall m_deliver{[this] { Deliver(); }};
    QTimer m_ticker;
    std::vector<std::jthread> m_workers;
};
