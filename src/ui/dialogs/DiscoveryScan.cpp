#include "ui/dialogs/DiscoveryScan.h"

#include "base/Text.h"
#include "core/model/ServiceNode.h"
#include "platform/Errors.h"
#include "platform/Icmp.h"

#include <QCoreApplication>

namespace {

constexpr int kWorkersPerProcessor = 16;
constexpr std::chrono::milliseconds kTick{500};

} // namespace

std::vector<std::string> AddressRange(const std::string& start, int last) {
    const std::optional<TAddress> address = TAddress::Parse(start);
    if (!address || last > 255)
        return {};
    const uint32_t network = address->value & 0xFFFFFF00u;
    std::vector<std::string> addresses;
    for (int n = static_cast<int>(address->value & 0xFF); n <= last; ++n)
        addresses.push_back(TAddress{network | static_cast<uint32_t>(n)}.ToString());
    return addresses;
}

std::pair<std::string, int> SubnetRange(const std::string& address, const std::string& mask) {
    const std::optional<TAddress> host = TAddress::Parse(address);
    const std::optional<TAddress> bits = TAddress::Parse(mask);
    if (!host || !bits)
        return {address, -1};
    const int size = 256 - static_cast<int>(bits->value & 0xFF);
    const int block = static_cast<int>(host->value & 0xFF) / size * size;
    // The block of .255 alone has no first host; its start would wrap into the next network.
    if (block + 1 > 255)
        return {address, -1};
    const TAddress start{(host->value & 0xFFFFFF00u) | static_cast<uint32_t>(block + 1)};
    return {start.ToString(), block + size - 2};
}

CDiscoveryScan::CDiscoveryScan(std::vector<std::string> addresses, std::vector<const CProbePlugin*> plugins,
                               TAlertOptions alerts, const CProbePlugin* defaultPlugin)
    : m_plugins(std::move(plugins)), m_alerts(alerts), m_default(defaultPlugin), m_addresses(std::move(addresses)) {
    connect(&m_ticker, &QTimer::timeout, this, &CDiscoveryScan::Tick);
}

CDiscoveryScan::~CDiscoveryScan() {
    m_stop.Raise();
    m_wake.notify_all();
    m_workers.clear();
}

std::chrono::milliseconds CDiscoveryScan::ProbeTimeout(int rtt) {
    using namespace std::chrono_literals;
    const std::pair<int, std::chrono::milliseconds> steps[] = {
        {10, 1500ms}, {50, 2000ms}, {150, 2500ms}, {350, 3000ms}};
    for (const auto& [below, timeout] : steps) {
        if (rtt < below)
            return timeout;
    }
    return 5000ms;
}

void CDiscoveryScan::Start() {
    m_hosts.clear();
    for (const std::string& address : m_addresses)
        m_hosts.push_back({address, std::nullopt, {}});
    m_running = true;
    if (m_addresses.empty()) {
        Hand({TEvent::Kind::Ended});
        return;
    }
    m_hostsLeft = static_cast<int>(m_addresses.size());
    m_progressTotal = static_cast<int64_t>(m_addresses.size()) * kPingTimeout.count();
    {
        const std::scoped_lock lock(m_mutex);
        for (int host = 0; host < static_cast<int>(m_addresses.size()); ++host)
            m_jobs.push_back({host});
        m_pending = static_cast<int>(m_jobs.size());
    }
    const int processors = std::max(1u, std::thread::hardware_concurrency());
    const int workers = std::min<int>(static_cast<int>(m_addresses.size()), kWorkersPerProcessor * processors);
    m_workersRunning = workers;
    for (int i = 0; i < workers; ++i)
        m_workers.emplace_back([this] { Work(); });
    m_ticker.start(kTick);
    Tick();
}

void CDiscoveryScan::Stop() {
    m_stop.Raise();
    m_wake.notify_all();
}

void CDiscoveryScan::Work() {
    const CStopScope scope(m_stop);
    for (;;) {
        TJob job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return !m_jobs.empty() || m_pending == 0 || m_stop.IsRaised(); });
            if (m_jobs.empty() || m_stop.IsRaised())
                break;
            job = m_jobs.front();
            m_jobs.pop_front();
        }
        job.plugin ? Check(job) : Ping(job.host);
        JobDone();
    }
    if (--m_workersRunning == 0)
        Hand({TEvent::Kind::Ended});
}

void CDiscoveryScan::Ping(int host) {
    std::optional<int> rtt;
    try {
        const TEchoReply reply = SendEcho(*TAddress::Parse(m_addresses[host]), CDeadline(kPingTimeout));
        if (reply.status == EchoStatus::Success)
            rtt = std::max<int>(1, static_cast<int>(reply.rtt.count()));
    } catch (const CSystemError& error) {
        if (error.Code() == kErrorSocketAccess)
            m_lackedRight = true;
    }
    --m_hostsLeft;
    m_progressDone += kPingTimeout.count();
    Hand({TEvent::Kind::Pinged, host, rtt});
    if (!rtt)
        return;
    for (const CProbePlugin* plugin : m_plugins) {
        const std::chrono::milliseconds timeout = ProbeTimeout(*rtt);
        ++m_servicesLeft;
        m_progressTotal += timeout.count();
        Post({host, plugin, timeout});
    }
}

void CDiscoveryScan::Check(const TJob& job) {
    bool found = job.plugin == m_default;
    if (!found) {
        try {
            const CPluginCallNote note = job.plugin->NoteCalls(m_addresses[job.host], PluginCall::LookingForServices);
            const auto service = job.plugin->CreateService(DefaultServiceConfig(m_alerts, m_addresses[job.host]));
            found = service && service->Detect(job.timeout);
        } catch (...) {
            found = false; // a probe that fails has not found its service
        }
    }
    --m_servicesLeft;
    m_progressDone += job.timeout.count();
    if (!found || m_stop.IsRaised())
        return;
    Hand({TEvent::Kind::Found, job.host, std::nullopt, std::string(job.plugin->TypeName())});
}

void CDiscoveryScan::Post(TJob job) {
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_back(job);
        ++m_pending;
    }
    m_wake.notify_one();
}

void CDiscoveryScan::JobDone() {
    bool last = false;
    {
        const std::scoped_lock lock(m_mutex);
        last = --m_pending == 0;
    }
    if (last)
        m_wake.notify_all();
}

void CDiscoveryScan::Tick() {
    const int64_t left = std::max<int64_t>(0, m_progressTotal - m_progressDone);
    const int seconds = static_cast<int>((left + 999) / 1000);
    const bool going = !m_stop.IsRaised() && seconds >= 1;
    QString text = tr("Terminating...");
    if (going && m_hostsLeft > 0)
        text = Fill(tr("Time left: %1(sec), Servers left: %2"), seconds, m_hostsLeft.load());
    else if (going && m_servicesLeft > 0)
        text = Fill(tr("Time left: %1(sec), Services left: %2"), seconds, m_servicesLeft.load());
    const int64_t total = std::max<int64_t>(1, m_progressTotal);
    emit Progress(text, static_cast<int>(std::min<int64_t>(100, m_progressDone * 100 / total)));
}

void CDiscoveryScan::Hand(TEvent event) {
    {
        const std::scoped_lock lock(m_mutex);
        m_events.push_back(std::move(event));
    }
    m_deliver.Post();
}

// The end comes after every result, since the last worker hands it over last.
void CDiscoveryScan::Deliver() {
    std::vector<TEvent> events;
    {
        const std::scoped_lock lock(m_mutex);
        events.swap(m_events);
    }
    for (TEvent& event : events) {
        switch (event.kind) {
        case TEvent::Kind::Pinged:
            m_hosts[event.host].rtt = event.rtt;
            emit HostPinged(event.host);
            break;
        case TEvent::Kind::Found:
            m_hosts[event.host].found.push_back(std::move(event.type));
            emit ServiceFound(event.host);
            break;
        case TEvent::Kind::Ended:
            m_workers.clear();
            m_ticker.stop();
            m_running = false;
            emit Finished();
            return;
        }
    }
}
