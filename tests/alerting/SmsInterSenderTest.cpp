#include "alerting/SmsInterSender.h"

#include "alerting/SenderWorld.h"
#include "alerting/gateway/SmsGateway.h"
#include "platform/Files.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// smstools without a modem: the test moves the queued files where smsd would.
class SmsInterSender : public testing::Test, protected CSenderWorld {
protected:
    SmsInterSender() {
        for (const char* folder : {"outgoing", "other", "sent", "failed"})
            fs::create_directories(Folder() / folder);
        TGatewaySettings{{{"smsd", Folder() / "outgoing"}, {"smsd other", Folder() / "other"}},
                         Folder() / "sent",
                         Folder() / "failed"}
            .Save();
        Options().smsinter_carrier = "smsd";
        Options().smsinter_body = "%s %m";
        m_sender.Initialize();
    }

    std::vector<fs::path> Queued(const char* queue = "outgoing") const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(Folder() / queue))
            files.push_back(entry.path());
        std::ranges::sort(files);
        return files;
    }

    /// Does what smsd does with a message, and waits for its row.
    void Finish(const fs::path& file, const char* folder) {
        const size_t rows = Rows().size();
        fs::rename(file, Folder() / folder / file.filename());
        EXPECT_TRUE(WaitUntil([&] { return Rows().size() > rows; }));
    }

    CSmsInterSender m_sender{Context()};
};

TEST_F(SmsInterSender, QueuesEachNumberAndLogsItsResultWhenItComes) {
    m_sender.Send(Group(R"(<method id="6" do="1"><account phone="+82 10 1234"></account>)"
                        R"(<account phone="555"></account></method>)"),
                  ProductionAlert());
    const std::vector<fs::path> queued = Queued();
    ASSERT_THAT(queued, SizeIs(2));
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(ReadFile(queued[0]), "To: +82 10 1234\nAlphabet: UTF-8\n\nHTTP/home Forbidden\n");

    Finish(queued[1], "failed");
    Finish(queued[0], "sent");
    const std::vector<TAlertLogRow> rows = Rows();
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0].logmsg, "Failure. Number:555 Status:2, Error:1 Attempt:1 Duration:1 DOWN Alert");
    EXPECT_EQ(rows[1].logmsg.substr(0, 33), "Success. Number:+82 10 1234 Attem");
    EXPECT_THAT(rows[1].logmsg, testing::EndsWith(" DOWN Alert"));
    EXPECT_EQ(rows[1].serviceinfo, "Production/10.0.0.1/HTTP/home");
    EXPECT_EQ(rows[1].alertname, "SMS(Pager) International");
    EXPECT_THAT(std::vector({rows[0].alertret, rows[1].alertret}), ElementsAre(1, 0));
    EXPECT_EQ(CSmsInterSender::PendingCount(), 0u);
}

TEST_F(SmsInterSender, NamesTheKindOfARecovery) {
    m_sender.Send(Group(R"(<method id="6" do="1"><account phone="1"></account></method>)"),
                  ProductionAlert(AlertDecision::Up));
    Finish(Queued().at(0), "sent");
    EXPECT_THAT(RowTexts().at(0), testing::EndsWith(" UP Alert"));
}

TEST_F(SmsInterSender, LogsWhatTheGatewayRefuses) {
    const std::pair<std::string, std::string> cases[] = {
        {"smsd othe", "Failure of queueing. Phone:1 Error:1 Msg:HTTP/home Forbidden"},
        {"smsd", "Failure of queueing. Phone:1;To: 2 Error:2 Msg:HTTP/home Forbidden"},
    };
    Options().smsinter_carrier = cases[0].first;
    m_sender.Send(Group(R"(<method id="6" do="1"><account phone="1"></account></method>)"), ProductionAlert());
    Options().smsinter_carrier = cases[1].first;
    m_sender.Send(Group(R"(<method id="6" do="1"><account phone="1;To: 2"></account></method>)"), ProductionAlert());
    EXPECT_THAT(Queued(), IsEmpty());
    EXPECT_THAT(Queued("other"), IsEmpty());
    EXPECT_THAT(RowFlags(), ElementsAre(1, 1));
    EXPECT_THAT(RowTexts(), ElementsAre(cases[0].second, cases[1].second));
}

TEST_F(SmsInterSender, TestsThroughTheChosenService) {
    Options().smsinter_carrier = "smsd other";
    CSmsInterSender tester(Context());
    EXPECT_NE(tester.TestSend("test", "1"), 0u);
    ASSERT_THAT(Queued("other"), SizeIs(1));
    EXPECT_EQ(ReadFile(Queued("other")[0]), "To: 1\nAlphabet: UTF-8\n\nQuorvane SMS TEST\n");
    Finish(Queued("other")[0], "sent");
    EXPECT_EQ(Rows().at(0).serviceinfo, "test");
}

TEST(SmsGateway, ListsItsServices) {
    TGatewaySettings{{{"b", "/b"}, {"a", "/a"}}, "/sent", "/failed"}.Save();
    ASSERT_EQ(IServicesGetCount(), 2);
    EXPECT_STREQ(IServicesGetName(0), "b");
    EXPECT_STREQ(IServicesGetName(1), "a");
    EXPECT_STREQ(IServicesGetName(2), "");
    EXPECT_EQ(IRegisterLogFn(nullptr), 1);
}

} // namespace
