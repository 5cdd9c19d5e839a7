// Importing a large configuration, and copying settings to many services, beside bare copies of the same data.

#include "Bench.h"
#include "base/Text.h"
#include "core/fixture/TestCore.h"
#include "core/porting/DataPorting.h"
#include "platform/Clock.h"
#include "support/Sandbox.h"
#include "ui/dialogs/ApplyAllWizard.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kServices = 10'000;
constexpr int kServicesPerServer = 10;
constexpr int kGroups = 100;

/// A configuration file of 10,000 services, each naming one of 100 notification groups.
std::filesystem::path MakeSource() {
    static const std::filesystem::path file = [] {
        CTestCore core;
        std::vector<TNotificationRow> groups;
        std::vector<int> ids;
        for (int group = 0; group < kGroups; ++group)
            ids.push_back(core.Doc()
                              .AddNotificationGroup({fmt::format("Group {}", group), "<notifications>"
                                                                                     "</notifications>"})
                              ->Id());
        std::vector<TDeviceRow> rows;
        for (int server = 0; server < kServices / kServicesPerServer; ++server)
            rows.push_back(
                {fmt::format("Rack {}", server / 50), {}, fmt::format("10.{}.{}.1", server / 250, server % 250)});
        std::vector<TNewService> services;
        int n = 0;
        for (CDeviceNode* device : core.Doc().AddDevices(rows)) {
            for (int i = 0; i < kServicesPerServer; ++i, ++n) {
                std::string settings = DefaultServiceConfig(*core.Env().Options(), device->Address());
                settings = ReplaceAll(settings, "id=\"-1\" name=\"\"",
                                      fmt::format("id=\"{}\" name=\"Group {}\"", ids[n % kGroups], n % kGroups));
                services.push_back({device, kTestProbe, settings});
            }
        }
        core.Doc().AddServices(services);
        const std::filesystem::path copy = HomeFolder() / "large.bin";
        core.Env().Database().BackupTo(copy);
        return copy;
    }();
    return file;
}

void Import(benchmark::State& state) {
    const std::filesystem::path source = MakeSource();
    for (auto _ : state) {
        state.PauseTiming();
        CTestCore core;
        state.ResumeTiming();
        CDataPorting porting(core.Env().Database());
        porting.Open(source);
        const int total = porting.GetRecordCount();
        CProgress progress;
        const TImportResult result = porting.Run(progress);
        if (result.services != kServices || result.groups != kGroups || progress.State().done != total)
            state.SkipWithError("not all was imported");
    }
}

/// Stop, pressed while the import runs: how long until it has ended.
void ImportStopped(benchmark::State& state) {
    const std::filesystem::path source = MakeSource();
    for (auto _ : state) {
        CTestCore core;
        CDataPorting porting(core.Env().Database());
        porting.Open(source);
        porting.GetRecordCount();
        CProgress progress;
        std::jthread stopper([&] {
            while (progress.State().done < kServices / 10)
                std::this_thread::yield();
            progress.Stop().Raise();
        });
        const TImportResult result = porting.Run(progress);
        state.counters["imported"] = result.services;
    }
}

/// The yardstick: the same file copied as it is.
void BareCopy(benchmark::State& state) {
    const std::filesystem::path source = MakeSource();
    for (auto _ : state) {
        CDatabase database(source, CDatabase::Access::ReadOnly);
        database.BackupTo(HomeFolder() / "copy.bin");
    }
}

struct TManyServices {
    TManyServices() {
        std::vector<TDeviceRow> rows;
        for (int server = 0; server < kServices / kServicesPerServer; ++server)
            rows.push_back({"Rack", {}, fmt::format("10.0.{}.{}", server / 250, server % 250)});
        std::vector<TNewService> added;
        for (CDeviceNode* device : core.Doc().AddDevices(rows))
            added.insert(added.end(), kServicesPerServer, {device, kTestProbe});
        for (CServiceNode* service : core.Doc().AddServices(added))
            targets.push_back(service);
        source = targets.front()->ConfigText();
        source = ReplaceAll(source, "interval=\"0\"", "interval=\"60\"");
    }

    CTestCore core;
    std::vector<CServiceNode*> targets;
    std::string source;
};

void ApplyToAll(benchmark::State& state) {
    TManyServices many;
    for (auto _ : state) {
        if (ApplyCommonSettings(many.core.Doc(), many.source, {.interval = true}, many.targets, nullptr) != kServices)
            state.SkipWithError("not all were changed");
    }
}

void ApplyToAllStopped(benchmark::State& state) {
    TManyServices many;
    for (auto _ : state) {
        QTimer::singleShot(100, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->findChild<QPushButton*>("stop")->click();
        });
        state.counters["changed"] =
            ApplyCommonSettings(many.core.Doc(), many.source, {.interval = true}, many.targets, nullptr);
    }
}

/// The yardstick: the same edit stored in one call, without slices or a dialog.
void BareEdit(benchmark::State& state) {
    TManyServices many;
    for (auto _ : state) {
        many.core.Doc().EditServices(
            many.targets, [&](CExtService& object) { object.ApplyCommonSettings(many.source, {.interval = true}); });
    }
}

BENCHMARK(Import)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportStopped)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCopy)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyToAll)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ApplyToAllStopped)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BareEdit)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

void JudgeFigures() {
    ExpectAtMost("importing 10,000 services and 100 groups", Seconds("Import"), 5, "s");
    ExpectAtMost("services imported after Stop at the first tenth", Counter("ImportStopped", "imported"),
                 kServices / 2.0, "services");
    ExpectAtMost("copying the interval to 10,000 services", Seconds("ApplyToAll"), 5, "s");
    ExpectAtMost("services changed after Stop at 100 ms", Counter("ApplyToAllStopped", "changed"), kServices / 2.0,
                 "services");
}
