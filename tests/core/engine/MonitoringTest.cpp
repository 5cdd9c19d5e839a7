#include "base/Text.h"
#include "core/fixture/TestCore.h"
#include "platform/Deadline.h"
#include "platform/Errors.h"
#include "support/Notices.h"
#include "support/ScriptedPeer.h"
#include "support/Usage.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

#include <future>

using namespace testing;

namespace {

const QDate kToday(2026, 3, 2);

// The sanitizers' allocators hold freed memory back for a while, so there the resident memory says nothing.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kMemoryTells = false;
#else
constexpr bool kMemoryTells = true;
#endif

/// Waits as a probe waits for a silent server.
TPollOutcome WaitForStop() {
    try {
        const CDeadline deadline(60s);
        while (true)
            deadline.WaitAny({});
    } catch (const CSystemError& error) {
        return {EXT_STATUS_ERROR, 0, std::to_string(error.Code()), error.what()};
    }
}

/// Holds the threads that come to it until it is opened.
class CGate {
public:
    void Pass() {
        ++m_arrived;
        m_opened.wait_for(60s);
    }
    void Open() { m_open.set_value(); }
    int Arrived() const { return m_arrived; }
    [[nodiscard]] bool WaitFor(int count) const {
        return WaitUntil([&] { return m_arrived >= count; });
    }

private:
    std::promise<void> m_open;
    const std::shared_future<void> m_opened = m_open.get_future();
    std::atomic<int> m_arrived = 0;
};

class Monitor : public Test, protected CTestCore, protected CAlertDelivery, protected CHtmlViewSource {
protected:
    Monitor() {
        Engine().SetAlertDelivery(this);
        Engine().SetHtmlViewSource(this);
    }
    ~Monitor() override { Stop(); }

    void Initialize() override {}
    void Send(int methodId, const CNotifyGroupConfig&, const TAlert& alert) override {
        const bool down = alert.result.decision == AlertDecision::Down;
        m_sent.push_back(
            fmt::format("{} {}/{} by {}", down ? "down" : "up", alert.address, alert.result.code, methodId));
        m_onSend();
    }
    std::function<void()> Prepare(const THtmlViewTick& tick) override {
        return [this, tick] {
            m_ticks.push_back(fmt::format("{}{}{}", tick.time.time.toString(), tick.last ? " last" : "",
                                          CurrentStop().IsRaised() ? " cut short" : ""));
        };
    }

    /// Each poll gives the next status, with its number as the code.
    static void PollInTurn(const std::string& statuses) {
        SetTestPollScript([statuses, polls = 0](TTestPoll&) mutable {
            ++polls;
            return TPollOutcome{statuses.at(polls - 1) - '0', 12, std::to_string(polls), "one\r\nline"};
        });
    }

    void HoldPollsThatSet(const std::string& memo) {
        SetTestPollScript([this, memo](TTestPoll& poll) {
            m_gate.Pass();
            poll.memo = memo;
            return TPollOutcome{};
        });
    }

    std::string Stored(const CServiceNode& service) { return Env().Database().ReadServiceConfig(service.Id()).value(); }
    bool WaitUntilIdle() {
        return WaitUntil([this] { return Engine().IsIdle(); });
    }

    CNoticeRecorder m_notices;
    CGate m_gate;
    std::function<void()> m_onSend = [] {};
    std::vector<std::string> m_sent;
    std::vector<std::string> m_ticks;
};

TEST_F(Monitor, AnOutageIsLoggedAppliedAndAlertedOnce) {
    CServiceNode& service = AddService();
    SetAttribute(service, "alert/condition", "basediv", "12");
    SetAttribute(service, "alert/condition", "failsequence", "2");
    SetAttribute(service, "alert/condition", "interval", "-1");
    Notify(service, R"(<method id="1"></method>)");
    std::vector<int> failing;
    QObject::connect(&Doc(), &CStationDoc::CycleEnded, [&](int count) { failing.push_back(count); });

    PollInTurn("14441");
    for (int cycle = 0; cycle < 5; ++cycle)
        RunCycle();

    EXPECT_THAT(m_sent, ElementsAre("down 10.0.0.1/3 by 1", "up 10.0.0.1/5 by 1"));
    EXPECT_THAT(failing, ElementsAre(0, 1, 1, 1, 0));
    EXPECT_EQ(service.Device().LatestResult()->code, "5");

    // Monitoring still runs: the end of each cycle has flushed.
    std::string logged;
    for (const CPollResult& result : Logged(service.Id(), kToday))
        logged +=
            fmt::format("{} {} {};", DateToSystemTime(result.pollTime).time.toString(), result.status, result.message);
    EXPECT_EQ(logged, "10:00:00 1 one  line;10:01:00 4 one  line;10:02:00 4 one  line;10:03:00 4 one  line;"
                      "10:04:00 1 one  line;");
}

TEST_F(Monitor, EachRunStartsAfresh) {
    CServiceNode& service = AddService();
    SetAttribute(service, "alert/condition", "interval", "-1");
    Notify(service, R"(<method id="1"></method>)");
    PollInTurn("444");
    RunCycle();
    RunCycle();
    Stop();
    RunCycle();
    EXPECT_THAT(m_sent, ElementsAre("down 10.0.0.1/1 by 1", "down 10.0.0.1/3 by 1"));
}

TEST_F(Monitor, OnlyDueServicesWithAProbeArePolled) {
    SetAttribute(AddService("disabled"), "poll", "fpoll", "0");
    CServiceNode& nightly = AddService("nightly");
    SetAttribute(nightly, "schedule/time", "type", "1");
    SetAttribute(nightly, "schedule/time", "start", "16");
    AddService("no plug-in", "GONE");
    AddService("due");
    std::vector<std::string> polled;
    QObject::connect(&Doc(), &CStationDoc::PollResultApplied,
                     [&](CServiceNode* service) { polled.push_back(service->Device().Address()); });

    RunCycle();
    EXPECT_THAT(std::exchange(polled, {}), ElementsAre("due"));
    Clock().SetLocalTime("2026-03-02T16:30:00");
    RunCycle();
    EXPECT_THAT(polled, UnorderedElementsAre("due", "nightly"));
}

TEST_F(Monitor, AHundredPollsRunAtOnceAndNoneIsQueuedTwice) {
    Doc().AddServices(std::vector(150, TNewService{Doc().AddDevice({}), kTestProbe}));
    HoldPollsThatSet("");

    BeginCycle();
    ASSERT_TRUE(m_gate.WaitFor(100));
    EndCycle();
    BeginCycle();
    EndCycle();
    EXPECT_EQ(m_gate.Arrived(), 100);

    m_gate.Open();
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(m_gate.Arrived(), 150);
    RunCycle();
    EXPECT_EQ(m_gate.Arrived(), 300);
}

TEST_F(Monitor, AServiceDeletedInMidPollDoesNoHarmAndAQueuedOneIsSkipped) {
    Doc().AddServices(std::vector(101, TNewService{Doc().AddDevice({}), kTestProbe}));
    const std::weak_ptr first = SharedNode(*Doc().FindService(1));
    HoldPollsThatSet("changed");
    BeginCycle();
    ASSERT_TRUE(m_gate.WaitFor(100));

    ASSERT_TRUE(Doc().DeleteNode(Doc().FindDevice(1)->Group()));
    m_gate.Open();
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(m_gate.Arrived(), 100);
    EXPECT_TRUE(first.expired());
    EXPECT_THAT(m_notices.Texts(), IsEmpty());
}

TEST_F(Monitor, QuittingCutsAPollShortAndLogsNoFailureForIt) {
    const int quick = AddService("quick").Id();
    const int silent = AddService("silent").Id();
    m_gate.Open();
    SetTestPollScript([this](TTestPoll& poll) {
        m_gate.Pass();
        return poll.host == "silent" ? WaitForStop() : TPollOutcome{};
    });
    BeginCycle();
    ASSERT_TRUE(m_gate.WaitFor(2));
    ASSERT_TRUE(WaitUntil([&] { return Doc().FindService(quick)->LastResult().status == EXT_STATUS_OK; }));

    const CStopwatch stopwatch;
    Restart();
    EXPECT_LT(stopwatch.Elapsed(), 30s);
    EXPECT_THAT(Logged(quick, kToday), SizeIs(1));
    EXPECT_THAT(Logged(silent, kToday), IsEmpty());
    EXPECT_FALSE(MonitoringStop().IsRaised());
}

TEST_F(Monitor, APollThatCannotBeCutShortHoldsUpOnlyTheNextStart) {
    const CServiceNode& service = AddService();
    HoldPollsThatSet("");
    BeginCycle();
    ASSERT_TRUE(m_gate.WaitFor(1));

    Monitoring().Stop();
    EXPECT_FALSE(Doc().IsMonitoring());
    EXPECT_FALSE(Monitoring().Start());
    m_gate.Open();
    ASSERT_TRUE(WaitUntil([&] { return Engine().IsStopped(); }));
    EXPECT_EQ(service.LastResult().status, EXT_STATUS_NONE);

    RunCycle();
    EXPECT_EQ(service.LastResult().status, EXT_STATUS_OK);
}

TEST_F(Monitor, WhatAPollChangesIsStoredUnlessTheUserHasEditedMeanwhile) {
    CServiceNode& service = AddService();
    HoldPollsThatSet("digest");
    BeginCycle();
    ASSERT_TRUE(m_gate.WaitFor(1));
    SetAttribute(service, "poll", "subname", "edited");
    EndCycle();
    BeginCycle(); // must not reload the object that is polling
    m_gate.Open();
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_THAT(Stored(service), AllOf(HasSubstr("edited"), Not(HasSubstr("digest"))));

    EndCycle();
    RunCycle();
    EXPECT_THAT(Stored(service), AllOf(HasSubstr("edited"), HasSubstr("digest")));
    EXPECT_THAT(service.GetUiInstance()->GetConfig(), HasSubstr("digest"));
}

TEST_F(Monitor, DefaultsStandInForUnreadableSettingsButAreNeverStored) {
    CServiceNode& service = AddService("10.0.0.1");
    SetAttribute(service, "isp/server", "host", "elsewhere");
    std::vector<std::string> hosts;
    SetTestPollScript([&](TTestPoll& poll) {
        hosts.push_back(poll.host);
        poll.memo += 'x';
        return TPollOutcome{};
    });
    RunCycle();
    ASSERT_TRUE(service.SaveConfig("</broken></text>"));
    RunCycle();
    EXPECT_THAT(hosts, ElementsAre("elsewhere", "10.0.0.1"));
    EXPECT_EQ(Stored(service), "</broken></text>");
}

TEST_F(Monitor, UnreadableOptionsGiveTheShortestCycle) {
    AddService();
    Env().SetMonitorDefaults({0, 0, 700});
    std::vector<TPollLimits> limits;
    SetTestPollScript([&](TTestPoll& poll) {
        limits.push_back(poll.limits);
        return TPollOutcome{};
    });
    BeginCycle();
    ASSERT_TRUE(WaitUntilIdle());
    Clock().Advance(59s);
    ASSERT_TRUE(WaitUntil([&] { return Clock().SleeperCount() == 1 && Engine().IsIdle(); }));
    EXPECT_THAT(limits, ElementsAre(FieldsAre(1s, 700ms)));
}

TEST_F(Monitor, AFailingSenderDoesNotKeepTheNextFromItsTurn) {
    Notify(AddService(), R"(<method id="3"></method><method id="1"></method>)");
    m_onSend = [] { throw std::runtime_error("no sound"); };
    PollInTurn("4");
    RunCycle();
    EXPECT_THAT(m_sent, ElementsAre("down 10.0.0.1/1 by 3", "down 10.0.0.1/1 by 1"));
    EXPECT_THAT(m_notices.Texts(), ElementsAre(HasSubstr("no sound")));
}

TEST_F(Monitor, ASlowSenderDelaysNeitherPollsNorEditsAndItsBacklogIsDroppedAtStop) {
    CServiceNode& service = AddService();
    CNotificationNode& group = Notify(service, R"(<method id="1"></method>)");
    m_onSend = [this] { m_gate.Pass(); };
    PollInTurn("44");
    for (const std::string code : {"1", "2"}) {
        BeginCycle();
        ASSERT_TRUE(WaitUntil([&] { return service.LastResult().code == code && m_gate.Arrived() == 1; }));
        EndCycle();
    }
    EXPECT_TRUE(Doc().UpdateNotificationGroup(group, {"Renamed", group.Config().GetText()}));

    Monitoring().Stop();
    m_gate.Open();
    Engine().WaitUntilStopped();
    EXPECT_THAT(m_sent, ElementsAre("down 10.0.0.1/1 by 1"));
}

TEST_F(Monitor, AResultThatComesAfterItsCycleIsInTheDayFilesBeforeTheNextCycle) {
    const int service = AddService().Id();
    HoldPollsThatSet("");
    BeginCycle();
    ASSERT_TRUE(m_gate.WaitFor(1));
    EndCycle();

    m_gate.Open();
    EXPECT_TRUE(WaitUntil([&] { return Logged(service, kToday).size() == 1; }, 5s));
    // The end of the cycle still has this fixture to tell, on the alert thread.
    Stop();
}

TEST_F(Monitor, HtmlViewsAreWrittenEachCycleAndOnceMoreAtTheEnd) {
    RunCycle();
    RunCycle();
    Stop();
    EXPECT_THAT(m_ticks, ElementsAre("10:00:10", "10:01:10", "10:01:10 last"));
}

TEST(MonitorMemory, WhatPollsReadFromAFloodingPeerIsGivenBack) {
    if (!kMemoryTells)
        GTEST_SKIP() << "no figure of memory to judge";
    const CScriptedPeer flood(CScriptedPeer::Flooding());
    const std::string port = std::to_string(flood.Port());
    const std::tuple<const char*, const char*, const char*, std::string> kinds[] = {
        {"HTTP", "isp/requests/request", "url", "http://127.0.0.1:" + port + "/"},
        {"TCP PORT", "isp/greeting", "use", "yes"},
        {"POP3", "isp/server", "port", port},
        {"FTP", "isp/server", "port", port},
    };
    CTestCore core(ProgramFolder());
    std::vector<const CServiceNode*> services;
    for (const auto& [type, path, name, value] : kinds) {
        for (int server = 1; server <= 4; ++server) {
            CServiceNode& service = core.AddService(fmt::format("127.0.0.{}", server), type);
            core.SetAttribute(service, "isp/server", "port", port);
            core.SetAttribute(service, path, name, value);
            services.push_back(&service);
        }
    }

    const double before = static_cast<double>(ResidentBytes());
    core.RunCycle();
    core.RunCycle();
    for (const CServiceNode* service : services)
        EXPECT_EQ(service->LastResult().code, "10040") << service->GetDisplayName();
    // Each of the sixteen workers has read 16 MB.
    EXPECT_LT((static_cast<double>(ResidentBytes()) - before) / (1 << 20), 48);
}

TEST(JobQueue, NoJobIsLeftToAWorkerThatIsLeaving) {
    CJobQueue queue(1, 0ms);
    for (int i = 0; i < 2000; ++i) {
        const auto done = std::make_shared<std::promise<void>>();
        queue.Post([done] { done->set_value(); });
        ASSERT_EQ(done->get_future().wait_for(30s), std::future_status::ready) << i;
    }
    EXPECT_TRUE(WaitUntil([&] { return queue.WorkerCount() == 0; }));
}

TEST(JobQueue, OneIdleWorkerIsNotLeftWithAWholeBatch) {
    CGate gate;
    CJobQueue queue(100);
    queue.Post([] {});
    ASSERT_TRUE(WaitUntil([&] { return queue.IsIdle(); }));
    queue.Post(std::vector<CJobQueue::Job>(5, [&] { gate.Pass(); }));
    EXPECT_TRUE(gate.WaitFor(5));
    EXPECT_EQ(queue.WorkerCount(), 5);
    gate.Open();
}

} // namespace
