#include "mail/Courier.h"

#include "base/Text.h"
#include "mail/MimeWriter.h"
#include "platform/Files.h"
#include "support/MailServer.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"
#include "support/Waiting.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <sstream>

namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

constexpr TMailMessage kMessage{.Server = "localhost",
                                .Charset = "iso-8859-1",
                                .BodyText = "Body",
                                .FromAddr = "from@test",
                                .FromName = "Station",
                                .RcptAddr = "to@test",
                                .Subject = "Down"};

std::pair<int, std::string> Send(const std::function<void(TMailMessage&)>& change = [](TMailMessage&) {}) {
    TMailMessage message = kMessage;
    change(message);
    const int job = SMCreate();
    SMSetMessage(job, &message);
    const int result = SMCourier(job);
    char text[200];
    SMGetLastError(job, text, sizeof text);
    SMRelease(job);
    return {result, text};
}

TEST(Courier, ComposesAPlainMessage) {
    SetTimeZone("Asia/Seoul");
    const std::string body(57, 'U');
    TMailMessage message = kMessage;
    message.BodyText = body.c_str();
    message.Subject = "Down\r\nBcc: x@y";
    const std::string text = CMimeWriter(message).Write();
    EXPECT_THAT(text, ContainsRegex("^Date: [A-Z]{3}, [0-9]{2} [A-Z][a-z]{2} 20[0-9]{2} [0-9:]{8} \\+0900\r\n"));
    EXPECT_EQ(
        text.substr(text.find("From:")),
        "From: Station <from@test>\r\nSubject: Down  Bcc: x@y\r\nTo: <to@test>\r\nX-Mailer: Halvex Courier 1.1\r\n"
        "MIME-Version: 1.0\r\nContent-Type: text/plain;\r\n\tcharset=\"iso-8859-1\"\r\n"
        "Content-Transfer-Encoding: base64\r\n\r\n" +
            ReplaceAll(std::string(19, '*'), "*", "VVVV") + "\r\n\r\n");
}

TEST(Courier, DeliversTextInACharsetThatHoldsIt) {
    const CMailServer server;
    const char* korean = "a서버 장애가 발생했습니다 서버 장애가 발생했습니다 서버 장애가 발생했습니다";
    const std::tuple<const char*, const char*, std::string> cases[] = {
        {"ks_c_5601-1987", korean, "ks_c_5601-1987"},
        {"iso-8859-1", korean, "utf-8"},
        {"iso-8859-1", "Störung", "iso-8859-1"},
        {"x\"\r\nBcc: y", "Störung", "utf-8"},
    };
    for (const auto& row : cases) {
        const auto& [charset, text, label] = row;
        EXPECT_THAT(Send([&row](TMailMessage& m) {
                        m.Charset = std::get<0>(row);
                        m.Subject = m.BodyText = std::get<1>(row);
                        m.BodyFormat = kHtmlBody;
                        m.BodyTextAlter = "plain";
                    }),
                    Pair(0, "Success"));
        const TReceivedMail mail = server.Mails().back();
        EXPECT_EQ(mail.subject, text);
        EXPECT_EQ(mail.body, text);
        EXPECT_THAT(mail.raw, HasSubstr("Subject: =?" + label + "?B?"));
        EXPECT_THAT(mail.raw, HasSubstr("text/html;\r\n\tcharset=\"" + label));
    }
    // The 30th byte would be half a character.
    EXPECT_THAT(server.Mails()[0].raw, ContainsRegex("Subject: =\\?ks_c_5601-1987\\?B\\?[^?]{40}\\?=\r\n\t=\\?"));
}

/// The header lines of a message as sent, each without its CR LF.
std::vector<std::string> HeaderLines(const std::string& raw) {
    return Split(raw.substr(0, raw.find("\r\n\r\n")), '\n');
}

TEST(Courier, WritesDisplayNamesThatReadersSplitAlike) {
    const CMailServer server;
    const std::string korean = "서버 관리자 야간 근무조 서버 관리자 야간 근무조 서버 관리자";
    std::string unbroken; // two full words, so that the address goes on a line of its own
    for (int i = 0; i < 12; ++i)
        unbroken += "관리자";
    const std::tuple<const char*, std::string, std::string> cases[] = {
        {"iso-8859-1", "Smith, John", "To: \"Smith, John\" <to@test>"},
        {"iso-8859-1", "Ops \"night\" \\ desk.", "To: \"Ops \\\"night\\\" \\\\ desk.\" <to@test>"},
        {"iso-8859-1", "Night shift", "To: Night shift <to@test>"},
        // Encoded words stand bare, also where the name has a comma.
        {"ks_c_5601-1987", "관리자, 야간", "To: =?ks_c_5601-1987?B?sPy4rsDaLCC+37Cj?= <to@test>"},
        {"ks_c_5601-1987", korean, "To: =?ks_c_5601-1987?B?"},
        {"ks_c_5601-1987", unbroken, "To: =?ks_c_5601-1987?B?"},
    };
    for (const auto& [charset, name, line] : cases) {
        ASSERT_THAT(Send([&](TMailMessage& m) {
                        m.Charset = charset;
                        m.FromName = m.RcptName = name.c_str();
                    }),
                    Pair(0, "Success"));
        const TReceivedMail mail = server.Mails().back();
        EXPECT_THAT(mail.to, ElementsAre(Pair(name, "to@test"))) << mail.raw;
        EXPECT_THAT(mail.from, ElementsAre(Pair(name, "from@test"))) << mail.raw;
        EXPECT_THAT(mail.defects, testing::IsEmpty()) << mail.raw;
        EXPECT_THAT(mail.raw, HasSubstr(line));
        for (const std::string& header : HeaderLines(mail.raw)) {
            if (header.find("=?") != std::string::npos) {
                EXPECT_LE(header.size(), 77u) << header; // and its CR
            }
        }
    }
    EXPECT_THAT(server.Mails().back().raw, ContainsRegex("\r\nTo: =\\?[^\r]+\r\n\t=\\?[^\r]+\r\n\t<to@test>\r\n"));
}

TEST(Courier, FoldsAHeaderLongerThanALine) {
    const CMailServer server;
    std::string words;
    for (int i = 0; words.size() < 1500; ++i)
        words += fmt::format("word{} ", i);
    words.pop_back();
    const std::string oneWord(1200, 'x');
    for (const std::string& subject : {words, oneWord}) {
        ASSERT_THAT(Send([&](TMailMessage& m) { m.Subject = subject.c_str(); }), Pair(0, "Success"));
        const TReceivedMail mail = server.Mails().back();
        EXPECT_EQ(mail.subject, subject);
        EXPECT_THAT(mail.defects, testing::IsEmpty());
        for (const std::string& header : HeaderLines(mail.raw))
            EXPECT_LE(header.size(), 79u) << header;
    }
}

TEST(Courier, LogsInWhateverWordsThePromptsHave) {
    const CMailServer server({"User Name\\x00", "Password\\x00"});
    const auto as = [](const char* password) {
        return [=](TMailMessage& m) { m.AuthUser = "ops", m.AuthPassword = password; };
    };
    EXPECT_THAT(Send(as(CMailServer::kPassword)), Pair(0, "Success"));
    EXPECT_THAT(Send(as("wrong")), Pair(9, StartsWith("535 ")));
    EXPECT_THAT(server.Mails(), ElementsAre(testing::Field(&TReceivedMail::login, "ops")));
}

TEST(Courier, LogsInAndReportsRefusals) {
    const CMailServer server;
    const auto as = [](const char* password) {
        return [=](TMailMessage& m) { m.AuthUser = "ops", m.AuthPassword = password; };
    };
    EXPECT_THAT(Send(as(CMailServer::kPassword)), Pair(0, "Success"));
    EXPECT_THAT(Send(as("wrong")), Pair(9, StartsWith("535 ")));
    EXPECT_THAT(Send([](TMailMessage& m) { m.RcptAddr = "refused@test"; }), Pair(15, "550 No such user\r\n"));
    EXPECT_THAT(Send([](TMailMessage& m) { m.RcptAddr = "a@b>\r\nRCPT TO:<c@d"; }), Pair(1, HasSubstr("line break")));
    EXPECT_THAT(Send([](TMailMessage& m) { m.FromAddr = nullptr; }), Pair(1, "No sender address specified"));
    EXPECT_THAT(Send([](TMailMessage& m) { m.Charset = nullptr; }), Pair(2, testing::_));
    EXPECT_THAT(Send([](TMailMessage& m) { m.Server = ""; }), Pair(7, StartsWith("No SMTP server")));
    EXPECT_THAT(server.Mails(), ElementsAre(testing::Field(&TReceivedMail::login, "ops")));
}

TEST(Courier, ReportsWhatAnOddServerDid) {
    EXPECT_THAT(Send(), Pair(20, "The connection was refused."));
    const std::string ok = "250 OK\r\n";
    const std::tuple<CScriptedPeer::Script, int, const char*> cases[] = {
        {CScriptedPeer::Answering("554 Go away\r\n"), 8, "554 Go away\r\n"},
        {CScriptedPeer::Answering("220 Hi\r\n", {ok, ok, ok, "451 Later\r\n"}), 20, "451 Later\r\n"},
        {CScriptedPeer::Flooding(), 20, "The message is too large."},
    };
    for (const auto& [script, result, text] : cases) {
        const CScriptedPeer peer(script, 25);
        EXPECT_THAT(Send(), Pair(result, text));
    }
}

/// The address space that the process has mapped, in bytes.
rlim_t MappedBytes() {
    std::istringstream status(ReadFile("/proc/self/status"));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:"))
            return static_cast<rlim_t>(LeadingInt64(line.substr(7))) << 10;
    }
    return 0;
}

TEST(Courier, NamesTheStepOfAnUnexpectedFault) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers map more than any bound of the address space leaves";
#endif
    const std::string ok = "250 OK\r\n";
    const CScriptedPeer peer(CScriptedPeer::Answering("220 Hi\r\n", {ok, ok, ok, "354 Go ahead\r\n"}), 25);
    const std::string body(64 << 20, 'x');
    TMailMessage message = kMessage;
    message.BodyText = body.c_str();
    const int job = SMCreate();
    SMSetMessage(job, &message);

    // Bounded well below another copy of the text, the memory runs out once the text is sent.
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    const rlimit bounded{MappedBytes() + (40 << 20), limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &bounded), 0);
    const int result = SMCourier(job);
    setrlimit(RLIMIT_AS, &limit);

    char text[200];
    SMGetLastError(job, text, sizeof text);
    SMRelease(job);
    EXPECT_EQ(result, 25);
    EXPECT_STREQ(text, "Exception code 25");
    EXPECT_THAT(peer.Received(), testing::EndsWith("DATA\r\n"));
}

TEST(Courier, SeesTheLoginOfferInAnEarlierPieceOfTheReply) {
    const CScriptedPeer peer(
        [](CScriptedPeer::CConnection& client) {
            client.Send("220 Hi\r\n");
            client.ReadUntil();
            client.Send("250-AUTH LOGIN\r\n");
            client.Pause(50ms);
            client.Send("250 HELP\r\n");
            client.ReadUntil();
        },
        25);
    Send([](TMailMessage& m) { m.AuthUser = m.AuthPassword = "x"; });
    EXPECT_THAT(peer.Received(), testing::EndsWith("AUTH LOGIN\r\n"));
}

TEST(Courier, HandsOutTheLowestFreeHandle) {
    for (int handle = 1; handle <= 2047; ++handle)
        ASSERT_EQ(SMCreate(), handle);
    EXPECT_EQ(SMCreate(), 0);
    SMRelease(7);
    EXPECT_EQ(SMCourier(7), kMailBadCall);
    EXPECT_EQ(SMCreate(), 7);
    EXPECT_EQ(SMCourier(7), kMailBadCall);
    char text[4] = "xxx";
    SMGetLastError(1, text, sizeof text);
    EXPECT_STREQ(text, "Suc");
    for (int handle = 1; handle <= 2047; ++handle)
        SMRelease(handle); // the table is the process's, and the next test needs its handles
}

} // namespace
