// The installed station in an empty home, driven from outside through its windows as a new user would: a server
// found by the wizard, an e-mail notification, monitoring, a web server that stops, the mail, the alert log, the
// HTML view and a report, in English and in Korean.

#include "support/Desktop.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/NamedLock.h"
#include "support/Browser.h"
#include "support/MailServer.h"
#include "support/Nginx.h"
#include "support/Sandbox.h"
#include "support/Waiting.h"
#include "webserver/control/WebServerHost.h"

#include <QUrl>

#include <gmock/gmock.h>

#include <regex>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

namespace fs = std::filesystem;

namespace {

/// The program folder as `cmake --install` lays it out, with the command of the desktop entry.
/// Stands in for the desktop's opener of files: it notes what the station asks it to open.
class COpener {
public:
    COpener() {
        WriteFileAtomically(Folder() / "xdg-open", "#!/bin/sh\necho \"$1\" >>\"$(dirname \"$0\")/opened\"\n");
        fs::permissions(Folder() / "xdg-open", fs::perms::owner_all);
    }

    const fs::path& Folder() const { return m_folder.Path(); }

    std::vector<std::string> Opened() const {
        if (!fs::exists(Folder() / "opened"))
            return {};
        std::vector<std::string> lines = Split(ReadFile(Folder() / "opened"), '\n');
        lines.pop_back();
        return lines;
    }

private:
    CTemporaryFolder m_folder;
};

std::vector<std::string> Column(const CDesktop::TRows& rows, size_t column) {
    std::vector<std::string> cells;
    for (const auto& row : rows)
        cells.push_back(row.size() > column ? row[column] : "");
    return cells;
}

/// What the station says in each language, where the test looks for it.
struct TLanguage {
    const char* name;
    const char* locale;
    const char* answered; ///< by a host in the new-server wizard
    const char* normal;
    const char* failure;
    const char* refused;
    const char* subject;
    const char* mailedFailure;
    const char* mailedReply;
    const char* email;
    const char* logged;
    const char* oneFailing; ///< in the HTML view
};

const TLanguage kLanguages[] = {
    {"English", "C.UTF-8", "+ Available", "Normal", "Network error", "The connection was refused.",
     "[Down alert] web HTTP: Network error", "Server: web (10.20.30.5)\nService: HTTP\nState: Network error\n",
     "Reply: 10061 The connection was refused.", "E-mail", "Success. Recipient:ops@mail.test Down alert",
     "<b>1</b>failing"},
    {"Korean", "ko_KR.UTF-8", "+ 응답", "정상", "네트워크 오류", "연결이 거부되었습니다.",
     "[장애 경고] web HTTP: 네트워크 오류", "서버: web (10.20.30.5)\n서비스: HTTP\n상태: 네트워크 오류\n",
     "응답: 10061 연결이 거부되었습니다.", "전자 메일", "Success. Recipient:ops@mail.test 장애 경고", "<b>1</b>장애"},
};

void PrintTo(const TLanguage& language, std::ostream* out) {
    *out << language.name;
}

/// The windows are found by their texts, in the language that the station shows.
class Desktop : public testing::TestWithParam<TLanguage> {
protected:
    /// The web server of the views outlives the station.
    ~Desktop() override {
        if (CWebServerHost::IsRunning())
            RunProcess({ProgramFolder() / "webhost", {"-stop"}}, CDeadline(10s));
    }

    static std::string Shot(const std::string& name) { return fmt::format("desktop-{}-{}", GetParam().name, name); }
};

} // namespace

TEST_P(Desktop, ANewUserWatchesAServerFoundByTheWizardAndIsToldByMailWhenItsWebServerStops) {
    const TLanguage& texts = GetParam();
    RunTool("ip", {"addr", "replace", "10.20.30.5/32", "dev", "lo"});
    CNginx nginx(8081, "", "server { listen 10.20.30.5:80; }");
    const CMailServer mail;
    const CTemporaryFolder prefix;
    InstallProgram(prefix.Path());
    const fs::path commands = prefix / "bin";
    const COpener opener;
    const CDesktop desktop(texts.locale);

    TCommand command = desktop.Show({.program = commands / "quorvane"});
    command.environment["PATH"] = opener.Folder().string() + ":" + commands.string() + ":" + getenv("PATH");
    CProcess station = StartStation(command);
    desktop.Do("welcome");
    ASSERT_TRUE(CMachineLock::IsHeld(StationLockOfAccount())) << station.ErrorOutput();

    desktop.Do("add-group", {"Web"});
    const CDesktop::TRows hosts = desktop.Do("add-server", {"Web", "10.20.30.5", "web"});
    ASSERT_THAT(hosts, SizeIs(1));
    EXPECT_THAT(hosts[0], ElementsAre("10.20.30.5", StartsWith(texts.answered), "HTTP,PING,SMTP"))
        << "nginx answers on port 80 and the mail server on 25";
    EXPECT_THAT(Column(desktop.Do("network"), 0), IsSupersetOf({"Web", "web (10.20.30.5)", "HTTP", "PING", "SMTP"}));

    desktop.Do("mail-settings", {"127.0.0.1", "station@mail.test"});
    desktop.Do("add-notification", {"Operators", "ops@mail.test"});
    desktop.Do("notify", {"HTTP", "Operators"});
    EXPECT_THAT(desktop.Do("html-view", {"Main", "Web"}), ElementsAre(ElementsAre("Main", "", HasSubstr("Main.htm"))));

    desktop.Do("start");
    ASSERT_TRUE(WaitUntil([&] { return desktop.Do("results").size() >= 3; }, 60s));
    EXPECT_THAT(desktop.Do("results"), Contains(ElementsAre(testing::_, testing::_, "web", "HTTP", testing::_,
                                                            texts.normal, "200", "HTTP/1.1 200 OK")));
    nginx.Stop();

    // The next cycle begins a minute after the first.
    ASSERT_TRUE(WaitUntil([&] { return !mail.Mails().empty(); }, 150s)) << station.ErrorOutput();
    const std::vector<TReceivedMail> mails = mail.Mails();
    ASSERT_THAT(mails, SizeIs(1));
    EXPECT_EQ(mails[0].sender, "station@mail.test");
    EXPECT_THAT(mails[0].recipients, ElementsAre("ops@mail.test"));
    EXPECT_EQ(mails[0].subject, texts.subject);
    EXPECT_THAT(mails[0].body, HasSubstr(texts.mailedFailure));
    EXPECT_THAT(mails[0].body, HasSubstr(texts.mailedReply));

    // The mail may reach its reader before the window has shown the result.
    const auto failed =
        Contains(ElementsAre(testing::_, testing::_, "web", "HTTP", testing::_, texts.failure, "10061", texts.refused));
    (void)WaitUntil([&] { return testing::Value(desktop.Do("results"), failed); }, 60s);
    EXPECT_THAT(desktop.Do("results"), failed);
    EXPECT_THAT(desktop.Do("alert-log"),
                ElementsAre(ElementsAre(testing::_, texts.email, "Web/web/HTTP", texts.logged)));

    // The view is written when the cycle's poll timeout has passed, and published by the station's own web server.
    std::string view;
    EXPECT_TRUE(WaitUntil(
        [&] {
            view = BrowserView("http://127.0.0.1:8080/Main_contents.htm");
            return view.find(texts.oneFailing) != std::string::npos;
        },
        60s))
        << view;
    EXPECT_THAT(view, HasSubstr(fmt::format(R"(<td>HTTP</td><td><span class="badge fail">{}</span>)", texts.failure)));
    EXPECT_THAT(view, HasSubstr(texts.refused));
    LookAtPage("http://127.0.0.1:8080/Main.htm", Shot("html-view-page"));

    desktop.Do("report", {"Web"});
    ASSERT_TRUE(WaitUntil([&] { return !opener.Opened().empty(); }, 60s)) << "the report is opened";
    const fs::path report = QUrl(QString::fromStdString(opener.Opened().front())).toLocalFile().toStdString();
    EXPECT_EQ(report.filename(), "report.htm");
    // Only the first poll found nginx, and a poll of each cycle since has failed.
    const std::string contents = ReadFile(report.parent_path() / "contents.htm");
    const std::regex row(R"(<a href="#\d+">(\w+)</a></td><td class="number">(\d+)</td><td class="number">(\d+)</td>)");
    std::map<std::string, std::pair<int, int>> polls;
    for (std::sregex_iterator match(contents.begin(), contents.end(), row); match != std::sregex_iterator(); ++match)
        polls[(*match)[1]] = {std::stoi((*match)[2]), std::stoi((*match)[3])};
    ASSERT_THAT(polls, SizeIs(3)) << contents;
    EXPECT_GE(polls["HTTP"].first, 2);
    EXPECT_EQ(polls["HTTP"].second, polls["HTTP"].first - 1);
    EXPECT_EQ(polls["PING"].second, 0);
    LookAtPage("file://" + report.string(), Shot("report-page"));

    desktop.Do("quit");
    EXPECT_EQ(station.Wait(CDeadline(30s)), 0) << station.ErrorOutput();
    EXPECT_FALSE(CMachineLock::IsHeld(StationLockOfAccount()));
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, Desktop, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<TLanguage>& language) { return language.param.name; });
