// The HTML views from the operator's side: defined in the sheet, written at each cycle, published by webhost and
// read in a browser.

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "platform/Process.h"
#include "station/fixture/TestStation.h"
#include "support/Browser.h"
#include "support/Sandbox.h"
#include "ui/common/CheckTree.h"
#include "webserver/control/WebServerHost.h"

#include <QWizard>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kPort = 8080;
constexpr const char* kHostileReply = R"(x;");alert(1)//<script>)";

class HtmlViews : public testing::Test, public CTestStation {
protected:
    ~HtmlViews() override {
        if (CWebServerHost::IsRunning())
            RunProcess({ProgramFolder() / "webhost", {"-stop"}}, CDeadline(10s));
    }

    std::filesystem::path Folder() { return Env().Options()->htmlview_folder; }

    /// Adds the view "Main" of one service through the sheet and its wizard.
    void DefineView(const CServiceNode& service) {
        User().OnDialog([](QDialog& sheet) {
            Click(sheet, "add");
            sheet.accept();
        });
        User().OnDialog([&service](QDialog& dialog) {
            auto& wizard = dynamic_cast<QWizard&>(dialog);
            Type(wizard, "name", "A/B");
            wizard.next();
            EXPECT_EQ(wizard.currentId(), 0) << "a name with a slash is refused";
            Type(wizard, "name", "Main");
            wizard.next();
            auto& tree = Child<CCheckTree>(wizard, "services");
            for (QTreeWidgetItemIterator item(&tree); *item; ++item) {
                if ((*item)->data(0, Qt::UserRole).toInt() == service.Id())
                    (*item)->setCheckState(0, Qt::Checked);
            }
            wizard.button(QWizard::FinishButton)->click();
        });
        Trigger(Command::HtmlViews);
        EXPECT_THAT(User().TakeMessages(), testing::Contains(HasSubstr("cannot contain")));
    }

    std::string Fetch(const std::string& path) {
        return RunTool("curl", {"-sS", "--max-time", "10", fmt::format("http://127.0.0.1:{}/{}", kPort, path)});
    }

    static std::string Address(const std::string& path) {
        return path.find("://") == std::string::npos ? fmt::format("http://127.0.0.1:{}/{}", kPort, path) : path;
    }

    /// The page as a browser has it after its scripts ran.
    static std::string BrowserView(const std::string& path) { return ::BrowserView(Address(path)); }

    static void LookAt(const std::string& address, const std::string& name) { LookAtPage(Address(address), name); }
};

TEST_F(HtmlViews, AreDefinedPublishedAndShowAFailureAsText) {
    bool failing = true;
    SetTestPollScript([&](TTestPoll&) {
        return failing ? TPollOutcome{EXT_STATUS_FAILED, 12, "403", kHostileReply}
                       : TPollOutcome{EXT_STATUS_OK, 9, "200", "OK"};
    });
    const CServiceNode& service = AddService("10.0.0.1", kTestProbe, "Web");
    DefineView(service);
    ASSERT_EQ(Doc().HtmlViewTasks().size(), 1U);

    User().OnDialog([](QDialog& sheet) {
        Type(sheet, "port", QString::number(kPort));
        Type(sheet, "rootFolder", ToQString((HomeFolder() / "published").string()));
        Click(sheet, "start");
        ASSERT_TRUE(WaitUntil([&] { return Child<QPushButton>(sheet, "stop").isEnabled(); }));
        sheet.accept();
    });
    Trigger(Command::HtmlViews);
    EXPECT_EQ(Folder(), HomeFolder() / "published");

    RunCycle();
    EXPECT_TRUE(std::filesystem::exists(Folder() / "web.css")) << "a root without the style sheet gets it";
    const std::string contents = Fetch("Main_contents.htm");
    EXPECT_THAT(contents, HasSubstr("x &quot;) alert(1)//&lt;script&gt;")) << "no \";\" can end a field";
    EXPECT_THAT(contents, Not(HasSubstr("<script>")));
    EXPECT_THAT(Fetch("Main.htm"), HasSubstr("Main_leftmenu.htm"));

    const std::string menu = BrowserView("Main_leftmenu.htm");
    EXPECT_THAT(menu, HasSubstr(R"(class="state-fail">TEST</a>)"));
    EXPECT_THAT(menu, HasSubstr(R"(href="Main_contents.htm#)" + std::to_string(service.Id())));
    EXPECT_THAT(BrowserView("Main_contents.htm"), HasSubstr("alert(1)//&lt;script&gt;</td>"));

    LookAt("Main.htm", "htmlview-failing");

    failing = false;
    RunCycle();
    LookAt("Main.htm", "htmlview-recovered");
    EXPECT_THAT(BrowserView("Main_leftmenu.htm"), HasSubstr(R"(class="state-ok">TEST</a>)"));
    EXPECT_THAT(Fetch("Main_contents.htm"), Not(HasSubstr("alert(1)")));
}

TEST_F(HtmlViews, TheSheetTheWizardAndThePagesFit) {
    SetTestPollScript([](TTestPoll& poll) {
        return poll.host.ends_with('1') ? TPollOutcome{EXT_STATUS_ERROR, 0, "10061", "Connection refused"}
                                        : TPollOutcome{EXT_STATUS_OK, 9, "200", "OK"};
    });
    std::vector<int> shown;
    for (const char* host : {"10.0.0.1", "10.0.0.2", "10.0.0.3"})
        shown.push_back(AddService(host, kTestProbe, host[7] == '3' ? "Shop" : "Web").Id());
    Doc().AddHtmlViewTask({"Wall", "", FormatIdList(shown)});
    InBothLanguages([this] {
        Restart();
        RunCycle();
        LookAt("file://" + (Folder() / "Wall.htm").string(), IsKorean() ? "htmlview-page-ko" : "htmlview-page-en");
        Stop();
        User().OnDialog([](QDialog& sheet) {
            ExpectFits(sheet, "htmlview-sheet");
            Click(sheet, "add");
        });
        User().OnDialog([](QDialog& dialog) {
            auto& wizard = dynamic_cast<QWizard&>(dialog);
            ExpectFits(wizard, "htmlview-wizard-names");
            Type(wizard, "name", "Main");
            wizard.next();
            ExpectFits(wizard, "htmlview-wizard-services");
        });
        Trigger(Command::HtmlViews);
    });
}

} // namespace
