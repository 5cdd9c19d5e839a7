// The installed station in an empty home, driven from outside through its windows as a new user would: a server
// found by the wizard, an e-mail notification, monitoring, a web server that stops, the mail, the alert log, the
// HTML view and a report.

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

namespace fs = std::filesystem;

namespace {

/// The program folder as `cmake --install` lays it out, with the command of the desktop entry.
fs::path Install(const fs::path& prefix) {
    RunTool("cmake", {"--install", ProgramFolder().parent_path().string(), "--prefix", prefix.string()});
    return prefix / "bin";
}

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

/// The web server of the views outlives the station.
class Desktop : public testing::Test {
protected:
    ~Desktop() override {
        if (CWebServerHost::IsRunning())
            RunProcess({ProgramFolder() / "webhost", {"-stop"}}, CDeadline(10s));
    }
};

} // namespace

TEST_F(Desktop, ANewUserWatchesAServerFoundByTheWizardAndIsToldByMailWhenItsWebServerStops) {
    RunTool("ip", {"addr", "add", "10.20.30.5/32", "dev", "lo"});
    CNginx nginx(8081, "", "server { listen 10.20.30.5:80; }");
    const CMailServer mail;
    const CTemporaryFolder prefix;
    const fs::path commands = Install(prefix.Path());
    const COpener opener;
    const CDesktop desktop;

    TCommand command = desktop.Show({.program = commands / "quorvane"});
    command.environment["PATH"] = opener.Folder().string() + ":" + commands.string() + ":" + getenv("PATH");
    CProcess station(command);
    desktop.Do("welcome");
    ASSERT_TRUE(CNamedLock::IsHeld(kStationLockName)) << station.ErrorOutput();

    desktop.Do("add-group", {"Web"});
    const CDesktop::TRows hosts = desktop.Do("add-server", {"Web", "10.20.30.5", "web"});
    ASSERT_THAT(hosts, SizeIs(1));
    EXPECT_THAT(hosts[0], ElementsAre("10.20.30.5", HasSubstr("Available"), "HTTP,PING,SMTP"))
        << "nginx answers on port 80 and the mail server on 25";
    EXPECT_THAT(Column(desktop.Do("network"), 0), IsSupersetOf({"Web", "web (10.20.30.5)", "HTTP", "PING", "SMTP"}));

    desktop.Do("mail-settings", {"127.0.0.1", "station@mail.test"});
    desktop.Do("add-notification", {"Operators", "ops@mail.test"});
    desktop.Do("notify", {"HTTP", "Operators"});
    EXPECT_THAT(desktop.Do("html-view", {"Main", "Web"}), ElementsAre(ElementsAre("Main", "", HasSubstr("Main.htm"))));

    desktop.Do("start");
    ASSERT_TRUE(WaitUntil([&] { return desktop.Do("results").size() >= 3; }, 60s));
    EXPECT_THAT(desktop.Do("results"), Contains(ElementsAre(testing::_, testing::_, "web", "HTTP", testing::_, "Normal",
                                                            "200", "HTTP/1.1 200 OK")));
    nginx.Stop();

    // The next cycle begins a minute after the first.
    ASSERT_TRUE(WaitUntil([&] { return !mail.Mails().empty(); }, 150s)) << station.ErrorOutput();
    const std::vector<TReceivedMail> mails = mail.Mails();
    ASSERT_THAT(mails, SizeIs(1));
    EXPECT_EQ(mails[0].sender, "station@mail.test");
    EXPECT_THAT(mails[0].recipients, ElementsAre("ops@mail.test"));
    EXPECT_EQ(mails[0].subject, "[Down alert] web HTTP: Network error");
    EXPECT_THAT(mails[0].body, HasSubstr("Server: web (10.20.30.5)\nService: HTTP\nState: Network error\n"));
    EXPECT_THAT(mails[0].body, HasSubstr("Reply: 10061 The connection was refused."));

    EXPECT_THAT(desktop.Do("results"), Contains(ElementsAre(testing::_, testing::_, "web", "HTTP", testing::_,
                                                            "Network error", "10061", "The connection was refused.")));
    EXPECT_THAT(desktop.Do("alert-log"), ElementsAre(ElementsAre(testing::_, "E-mail", "Web/web/HTTP",
                                                                 "Success. Recipient:ops@mail.test Down alert")));

    // The view is written when the cycle's poll timeout has passed, and published by the station's own web server.
    std::string view;
    EXPECT_TRUE(WaitUntil(
        [&] {
            view = BrowserView("http://127.0.0.1:8080/Main_contents.htm");
            return view.find("<b>1</b>failing") != std::string::npos;
        },
        60s))
        << view;
    EXPECT_THAT(view, HasSubstr(R"(<td>HTTP</td><td><span class="badge fail">Network error</span>)"));
    EXPECT_THAT(view, HasSubstr("The connection was refused."));
    LookAtPage("http://127.0.0.1:8080/Main.htm", "desktop-html-view");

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
    LookAtPage("file://" + report.string(), "desktop-report");

    desktop.Do("quit");
    EXPECT_EQ(station.Wait(CDeadline(30s)), 0) << station.ErrorOutput();
    EXPECT_FALSE(CNamedLock::IsHeld(kStationLockName));
}
