// Alerts by mail for a cycle in which every service fails, through a local SMTP server, beside bare mails.

#include "Bench.h"
#include "alerting/AlertSenderRegistry.h"
#include "base/Text.h"
#include "core/fixture/TestCore.h"
#include "mail/Courier.h"
#include "platform/Files.h"
#include "support/MailServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

constexpr int kServices = 1000;
constexpr int kServicesPerServer = 10;

void SetUpMail(CTestCore& core) {
    TEmailOptions mail = *core.Env().Options();
    mail.email_server = "localhost";
    mail.email_from = "station@test";
    mail.email_subject_en = "%t %d %s";
    mail.email_body_en = "%m";
    core.Env().SetEmailSettings(mail);
}

/// From the failing polls of one cycle to a mail and a row for each service.
void MailForEveryService(benchmark::State& state) {
    const CMailServer server;
    CTestCore core;
    SetUpMail(core);
    CNotificationNode* group = core.Doc().AddNotificationGroup(
        {"Operators", R"(<notifications><method name="email" id="1" do="1"><address value="ops@test">)"
                      "</address></method></notifications>"});
    std::vector<TDeviceRow> rows;
    for (int device = 0; device < kServices / kServicesPerServer; ++device)
        rows.push_back({"Production", {}, fmt::format("10.0.{}.{}", device / 250, device % 250 + 1)});
    std::vector<TNewService> added;
    for (CDeviceNode* device : core.Doc().AddDevices(rows))
        added.insert(added.end(), kServicesPerServer, {device, kTestProbe});
    std::vector<CServiceNode*> services = core.Doc().AddServices(added);
    for (CServiceNode* service : services) {
        core.SetAttribute(*service, "alert/condition", "failsequence", "1");
        core.SetAttribute(*service, "alert/condition", "interval", "-1");
    }
    core.Doc().EditServices(services, [&](CExtService& object) { object.SetNotification(group->Id(), group->Name()); });

    const auto log = std::make_shared<CAlertLogDb>(core.Env().AlertLogFile());
    CAlertSenderRegistry senders({.programFolder = ProgramFolder(),
                                  .options = [&core] { return core.Env().Options(); },
                                  .log = log,
                                  .clock = &core.Clock()});
    core.Engine().SetAlertDelivery(&senders);
    SetTestPollScript([](TTestPoll&) { return TPollOutcome{EXT_STATUS_ERROR, 0, "10061", "Connection refused"}; });

    // The longest time that the window's thread went without its timer.
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { longestStall = std::max(longestStall, sinceTick.restart()); });

    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (std::ssize(log->LoadRecent()) >= kServices)
            loop.quit();
    });
    for (auto _ : state) {
        sinceTick.start();
        ticker.start(10);
        check.start(100);
        core.BeginCycle();
        loop.exec();
        ticker.stop();
        check.stop();
    }
    state.counters["stall_ms"] = static_cast<double>(longestStall);
    state.counters["mails"] = static_cast<double>(server.Mails().size());
    core.Stop();
}

/// The yardstick: the same number of mails, straight through the mail library.
void BareMails(benchmark::State& state) {
    const CMailServer server;
    const TMailMessage message{.Server = "localhost",
                               .Charset = "iso-8859-1",
                               .BodyText = "Connection refused",
                               .FromAddr = "station@test",
                               .RcptAddr = "ops@test",
                               .Subject = "Down alert 10.0.0.1 TEST"};
    for (auto _ : state) {
        for (int i = 0; i < kServices; ++i) {
            const int job = SMCreate();
            SMSetMessage(job, &message);
            if (SMCourier(job) != kMailDelivered)
                state.SkipWithError("a mail was refused");
            SMRelease(job);
        }
    }
}

BENCHMARK(MailForEveryService)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareMails)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

void JudgeFigures() {
    ExpectAtMost("1,000 alert mails and their rows", Seconds("MailForEveryService"), 10,
                 fmt::format("s, beside {:.3g} s for the bare mails", Seconds("BareMails")));
    ExpectAtLeast("mails that arrived", Counter("MailForEveryService", "mails"), kServices, "");
    ExpectAtMost("the longest stall of the window's thread", Counter("MailForEveryService", "stall_ms"), 100, "ms");
}
