#include "core/probes/TestPoll.h"
#include "probes/framework/ProbeService.h"

#include <QScopeGuard>

#include <atomic>

namespace {

struct TTestSettings {
    std::string memo;
};

class CTestService final : public CProbeService<TTestSettings> {
public:
    static TProbeType Type() { return {kTestProbe, "Does what the test says."}; }

    std::vector<TInfoRow> GetServiceInfo() const override { return {HostRow()}; }

private:
    void ExchangeSettings(CSettingsExchange& isp) override {
        if (m_polling)
            qFatal("The settings of a service are exchanged during its poll.");
        isp.Text("server", "memo", m_settings.memo);
    }

    void AddPages(CSheet&, TTestSettings&) override {}

    void Check(const TPollLimits& limits, TPollOutcome& outcome) override {
        TTestPoll poll{Host(), limits, m_settings.memo};
        m_polling = true;
        const auto ended = qScopeGuard([this] { m_polling = false; });
        outcome = RunTestPollScript(poll);
        if (std::exchange(m_settings.memo, poll.memo) != poll.memo)
            MarkModified();
    }

    std::atomic<bool> m_polling = false;
};

} // namespace

const char kProbePicture[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">)"
                             R"(<rect x="2" y="2" width="28" height="28" rx="6" fill="#8b98a9"/></svg>)";

EXPORT_PROBE(CTestService)
