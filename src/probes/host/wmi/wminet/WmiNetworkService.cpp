#include "probes/host/wmi/wminet/WmiNetworkService.h"

#include "base/Text.h"

namespace {

/// The English texts leave the adapter out; a language that shows it has a place for it after the other values.
template <typename... Values>
QString FillWithAdapter(const QString& pattern, const std::string& adapter, const Values&... values) {
    if (pattern.contains(QStringLiteral("%%1").arg(sizeof...(Values) + 1)))
        return Fill(pattern, values..., adapter);
    return Fill(pattern, values...);
}

} // namespace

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
    if (m_settings.maxBytes <= 0 || bytes < m_settings.maxBytes) {
        //: A language may show the adapter as %3.
        const QString text = tr("%1 : %2 Bytes.");
        return Succeed(outcome, FillWithAdapter(text, m_settings.adapter, m_settings.counter, bytes));
    }
    //: A language may show the adapter as %4.
    const QString text = tr("%1(%2 Bytes) exceeded the max limit(%3 Bytes).");
    Refuse(outcome, FillWithAdapter(text, m_settings.adapter, m_settings.counter, bytes, m_settings.maxBytes));
}
