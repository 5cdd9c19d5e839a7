// wrk fetches a file of 10 KB over 100 connections, one request each, from webhost and from nginx with one worker;
// and the pages of an HTML view of 10,000 services are written anew.

#include "Bench.h"
#include "base/Text.h"
#include "core/fixture/TestCore.h"
#include "reports/htmlviews/HtmlViewGenerator.h"
#include "support/Nginx.h"
#include "support/Sandbox.h"

namespace {

constexpr int kNginxPort = 80;
constexpr int kHostPort = 8080;
constexpr int kRounds = 5;
constexpr int kSecondsPerRound = 2;

struct TLoad {
    double requestsPerSecond = 0;
    int roundsWithErrors = 0;

    void AddRound(int port) {
        const std::string report =
            RunTool("wrk", {"-t2", "-c100", fmt::format("-d{}s", kSecondsPerRound), "-H", "Connection: close",
                            fmt::format("http://127.0.0.1:{}/page.htm", port)});
        constexpr std::string_view kLabel = "Requests/sec:";
        requestsPerSecond += std::stod(report.substr(report.find(kLabel) + kLabel.size())) / kRounds;
        roundsWithErrors +=
            report.find("Socket errors") != std::string::npos || report.find("Non-2xx") != std::string::npos;
    }
};

// They take turns, so that whatever else the machine does weighs on both.
void Serve(benchmark::State& state) {
    const CNginx nginx(kNginxPort, "sendfile on; tcp_nopush on;");
    nginx.WriteFile("www/page.htm", std::string(10 << 10, 'x'));
    CServer host;
    host.Start({ProgramFolder() / "webhost", {"-start", "none", std::to_string(kHostPort), nginx.Folder() / "www", ""}},
               kHostPort);

    TLoad ours;
    TLoad yardstick;
    for (auto _ : state) {
        ours.AddRound(kHostPort);
        yardstick.AddRound(kNginxPort);
    }
    state.counters["webhost"] = ours.requestsPerSecond;
    state.counters["nginx"] = yardstick.requestsPerSecond;
    state.counters["errors"] = ours.roundsWithErrors;
}

constexpr int kViewServers = 1000;
constexpr int kServicesPerServer = 10;

/// From the copy out of the model to the last page, with the delivered contents template.
void RegenerateView(benchmark::State& state) {
    CTestCore core;
    std::vector<TDeviceRow> rows;
    for (int server = 0; server < kViewServers; ++server)
        rows.push_back({fmt::format("Rack {}", server / 50), {}, fmt::format("server{}", server)});
    std::vector<TNewService> added;
    for (CDeviceNode* device : core.Doc().AddDevices(rows))
        added.insert(added.end(), kServicesPerServer, {device, kTestProbe});
    std::vector<int> ids;
    for (const CServiceNode* service : core.Doc().AddServices(added))
        ids.push_back(service->Id());
    core.Doc().AddHtmlViewTask({"Wall", "", FormatIdList(ids)});
    core.RunCycle();

    CHtmlViewGenerator generator(core.Doc());
    for (auto _ : state)
        generator.Prepare({})();
    if (!std::filesystem::exists(std::filesystem::path(core.Env().Options()->htmlview_folder) / "Wall_contents.htm"))
        state.SkipWithError("the contents page is missing");
}

BENCHMARK(Serve)->Iterations(kRounds)->Unit(benchmark::kSecond);
BENCHMARK(RegenerateView)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

void JudgeFigures() {
    ExpectAtLeast("serving", Counter("Serve", "webhost") / Counter("Serve", "nginx"), 1, "times the rate of nginx");
    ExpectAtMost("errors", Counter("Serve", "errors"), 0, "rounds");
    ExpectAtMost("writing the pages of a view of 10,000 services", Seconds("RegenerateView"), 1, "s");
}
