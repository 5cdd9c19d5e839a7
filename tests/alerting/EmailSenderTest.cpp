#include "alerting/EmailSender.h"

#include "alerting/fixture/SenderWorld.h"
#include "mail/Courier.h"
#include "support/MailServer.h"
#include "support/Notices.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class EmailSender : public testing::Test, protected CSenderWorld {
protected:
    EmailSender() {
        Options().email_server = "localhost";
        Options().email_from = "Quorvane <station@test>";
        Options().email_subject_en = "%5g|%d|%s|%3m|%w|%r|%c|%t";
        Options().email_body_en = "%m";
    }

    CEmailSender m_sender{Context()};
};

TEST(MailAddress, SplitsNameAndAddress) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Ops <ops@test>", "ops@test", "Ops "},
        {"\"Ops\" <ops@test>", "ops@test", "Ops"},
        {"ops@test", "ops@test", ""},
        {"operators", "", "operators"},
    };
    for (const auto& [text, address, name] : cases) {
        const TMailAddress split = TMailAddress::Split(text);
        EXPECT_EQ(split.address, address) << text;
        EXPECT_EQ(split.name, name) << text;
    }
}

TEST_F(EmailSender, MailsEachRecipientAndLogsEachAttempt) {
    const CMailServer server;
    m_sender.Send(Group(R"(<method id="1" do="1"><address value="a@test"></address>)"
                        R"(<address value="refused@test"></address><address value="&dq;Ops&dq; <c@test>"></address>)"
                        "</method>"),
                  ProductionAlert());
    const std::vector<TReceivedMail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].subject, "Produ|10.0.0.1|HTTP/home|For|Protocol error|12|403|Down alert");
    EXPECT_EQ(mails[0].body, "Forbidden");
    EXPECT_EQ(mails[0].sender, "station@test");
    EXPECT_THAT(mails[1].raw, HasSubstr("To: Ops <c@test>"));
    EXPECT_THAT(RowFlags(), ElementsAre(0, 1, 0));
    const std::vector<std::string> texts = RowTexts();
    EXPECT_EQ(texts[0], "Success. Recipient:a@test Down alert");
    EXPECT_THAT(texts[1], StartsWith("Failure: Recipient:refused@test 550"));
    EXPECT_EQ(Rows()[0].serviceinfo, "Production/10.0.0.1/HTTP/home");
    EXPECT_EQ(Rows()[0].alertname, "E-mail");
}

TEST_F(EmailSender, DeliversNothingForAMethodNotInUse) {
    const CMailServer server;
    for (const char* method : {R"(<method id="1" do="0"><address value="a@test"></address></method>)",
                               R"(<method id="1"><address value="a@test"></address></method>)",
                               R"(<method id="0" do="1"><address value="a@test"></address></method>)"})
        m_sender.Send(Group(method), ProductionAlert());
    EXPECT_TRUE(server.Mails().empty());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(EmailSender, LogsInWhenAskedTo) {
    const CMailServer server;
    Options().email_account = "ops";
    Options().email_pwd = CSecret::FromPlain(CMailServer::kPassword);
    std::string error;
    EXPECT_EQ(m_sender.TestMail("a@test", error), kMailDelivered) << error;
    Options().email_auth = true;
    EXPECT_EQ(m_sender.TestMail("a@test", error), kMailDelivered) << error;
    Options().email_pwd = CSecret::FromPlain("wrong");
    EXPECT_NE(m_sender.TestMail("a@test", error), kMailDelivered);
    const std::vector<TReceivedMail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].login, "");
    EXPECT_EQ(mails[1].login, "ops");
    EXPECT_EQ(mails[1].subject, "Quorvane Notification Email test");
}

TEST_F(EmailSender, TellsATestWhereTheMailServerIsSet) {
    Options().email_server = "";
    std::string error;
    EXPECT_EQ(m_sender.TestMail("a@test", error), kMailNoServer);
    EXPECT_EQ(error, "No SMTP server specified or invalid SMTP server. The mail server is set in Tools > Notification "
                     "Settings.");
}

TEST_F(EmailSender, KeepsAPeersReplyInsideItsField) {
    const CMailServer server;
    TAlert alert = ProductionAlert();
    alert.result.message = "%m\" ; $(touch x)\r\n.\r\nRCPT TO:<e@x>\r\n";
    Options().email_subject_en = "%m";
    m_sender.Send(Group(R"(<method id="1" do="1"><address value="a@test"></address></method>)"), alert);
    const std::vector<TReceivedMail> mails = server.Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_THAT(mails[0].recipients, ElementsAre("a@test"));
    EXPECT_THAT(mails[0].raw, Not(HasSubstr("\r\nRCPT TO")));
    // The lone "." did not end the mail early.
    EXPECT_THAT(mails[0].body, HasSubstr("RCPT TO:<e@x>"));
    EXPECT_THAT(mails[0].subject, HasSubstr("$(touch x)"));
    EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST_F(EmailSender, GivesEachJobBack) {
    const CMailServer server;
    constexpr int kMails = 2100;
    std::string error;
    for (int i = 0; i < kMails; ++i)
        ASSERT_EQ(m_sender.DeliverMail("a@test", error, TMessageValues::Sample()), kMailDelivered) << i << error;
    EXPECT_EQ(server.Mails().size(), static_cast<size_t>(kMails));
}

TEST_F(EmailSender, TellsOfAServerThatIsDownAndOfALogThatIsMissing) {
    m_sender.Send(Group(R"(<method id="1" do="1"><address value="a@test"></address></method>)"), ProductionAlert());
    ASSERT_EQ(RowTexts().size(), 1u);
    EXPECT_THAT(RowTexts()[0], StartsWith("Failure: Recipient:a@test "));
    EXPECT_THAT(RowTexts()[0], HasSubstr("Down alert"));

    const CNoticeRecorder notices;
    RemoveLog();
    m_sender.Send(Group(R"(<method id="1" do="1"><address value="a@test"></address></method>)"), ProductionAlert());
    EXPECT_THAT(notices.Texts(), ElementsAre(HasSubstr("notification log cannot be written")));
}

} // namespace
