// A plug-in that ends the process where its service's setting says: "poll" in its poll, "stack" by using up the
// poll's stack, "settings" as they are loaded, "configure" as its window opens; and as it looks for its service on
// the server kFaultsWhenLookedFor.

#include "probes/framework/ProbeService.h"

#include <csignal>

namespace {

/// Each call takes a frame of its own, which no optimisation can spare.
int Deeper(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    return depth >= 0 ? Deeper(depth + 1) + frame[0] : 0;
}

constexpr std::string_view kFaultsWhenLookedFor = "127.0.0.66";

struct TFaultySettings {
    std::string fault;
};

class CFaultyService final : public CProbeService<TFaultySettings> {
public:
    static TProbeType Type() { return {"FAULTY", "Faults where it is told to.", true}; }

    std::vector<TInfoRow> GetServiceInfo() const override { return {HostRow()}; }

private:
    void ExchangeSettings(CSettingsExchange& isp) override {
        isp.Text("server", "fault", m_settings.fault);
        if (isp.IsLoading() && m_settings.fault == "settings")
            std::raise(SIGSEGV);
    }

    void AddPages(CSheet&, TFaultySettings& draft) override {
        if (draft.fault == "configure")
            std::raise(SIGSEGV);
    }

    bool Answers(std::chrono::milliseconds) override {
        if (Host() == kFaultsWhenLookedFor)
            std::raise(SIGSEGV);
        return false;
    }

    void Check(const TPollLimits&, TPollOutcome& outcome) override {
        if (m_settings.fault == "poll")
            std::raise(SIGSEGV);
        if (m_settings.fault == "stack")
            Deeper(0);
        outcome.status = EXT_STATUS_OK;
    }
};

} // namespace

const char kProbePicture[] = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">)"
                             R"(<rect x="2" y="2" width="28" height="28" rx="6" fill="#d64541"/></svg>)";

EXPORT_PROBE(CFaultyService)
