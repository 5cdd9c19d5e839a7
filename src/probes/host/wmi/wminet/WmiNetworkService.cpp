#include "probes/host/wmi/wminet/WmiNetworkService.h"

#include "base/Text.h"

EXPORT_PROBE(CWmiNetworkService)

const std::vector<TNetworkCounter>& NetworkCounters() {
    static const std::vector<TNetworkCounter> counters{{"Bytes Received/sec", "BytesReceivedPerSec"},
                                                       {"Bytes Sent/sec", "BytesSentPerSec"},
                                                       {"Bytes Total/sec", "BytesTotalPerSec"}};
    return counters;
}

void CWmiNetworkService::ExchangeProbe(CSettingsExchange& isp) {
    isp.Text("network", "adapter", m_settings.adapter);
    isp.Text("network", "counter", m_settings.counter);
    isp.Number("network", "maxbytes", m_settings.maxBytes);
}

std::vector<TInfoRow> CWmiNetworkService::GetServiceInfo() const {
    return {HostRow(),
            WmiInfoLines(tr("Check Network Adapter"), {Fill(tr("Adapter : %1"), m_settings.adapter),
                                                       Fill(tr("Managed item : %1"), m_settings.counter),
                                                       Fill(tr("Max limit : %1Bytes"), m_settings.maxBytes)})};
}

void CWmiNetworkService::Measure(CWmiConnection& connection, const CDeadline& deadline, TPollOutcome& outcome) {
    std::string property;
    for (const TNetworkCounter& counter : NetworkCounters())
        if (QString::compare(counter.name, ToQString(m_settings.counter), Qt::CaseInsensitive) == 0)
            property = counter.property;
    // An unknown managed item has no counter, and fails below.
    CWmiCounterSet counters(connection);
    const int slot =
        counters.AddCounter("Win32_PerfRawData_Tcpip_NetworkInterface", "Name", m_settings.adapter, property);
    if (!SampleCountersTwice(counters, deadline, outcome))
        return;
    const std::optional<double> rate = counters.Value(slot);
    if (!rate)
        return FailPoll(outcome, EXT_STATUS_FAILED, counters.GetLastError());
    const int bytes = CounterFigure(*rate);
    outcome.rtt = bytes;
    // The adapter comes last, so that each language can place it where its grammar wants it.
    if (m_settings.maxBytes <= 0 || bytes < m_settings.maxBytes)
        return Succeed(outcome, Fill(tr("%1 of %3 : %2 Bytes."), m_settings.counter, bytes, m_settings.adapter));
    Refuse(outcome, Fill(tr("%1 of %4(%2 Bytes) exceeded the max limit(%3 Bytes)."), m_settings.counter, bytes,
                         m_settings.maxBytes, m_settings.adapter));
}
