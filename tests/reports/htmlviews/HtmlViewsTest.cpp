#include "core/fixture/TestCore.h"
#include "platform/Files.h"
#include "reports/htmlviews/HtmlViewGenerator.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(HtmlViewMenu, GivesEachRunOfAGroupAndServerAFolderThatLeadsToItsFirstService) {
    const THtmlViewEntry entries[] = {
        {.group = "Web", .serviceId = 12, .server = "front", .service = "HTTP", .status = 1},
        {.group = "Web", .serviceId = 13, .server = "front", .service = "PING", .status = 2},
        {.group = "Shop", .serviceId = 20, .server = "front", .service = "HTTP", .status = 1},
        {.group = "Shop", .serviceId = 21, .server = "db", .service = "x\");alert(1)//</script>", .status = 0},
    };
    EXPECT_EQ(
        HtmlViewMenuScript(entries, "Main_contents.htm"),
        "foldersTree = gFld(\"Quorvane\", \"Main_contents.htm\", 0, 0)\r\n"
        "\tSG0 = insFld(foldersTree, gFld(\"Web\", \"Main_contents.htm#12\", 1, 2))\r\n"
        "\t\tD0 = insFld(SG0, gFld(\"front\", \"Main_contents.htm#12\", 2, 2))\r\n"
        "\t\t\tinsDoc(D0, gLnk(0, \"HTTP\", \"Main_contents.htm#12\", 1))\r\n"
        "\t\t\tinsDoc(D0, gLnk(0, \"PING\", \"Main_contents.htm#13\", 2))\r\n"
        "\tSG1 = insFld(foldersTree, gFld(\"Shop\", \"Main_contents.htm#20\", 1, 1))\r\n"
        "\t\tD1 = insFld(SG1, gFld(\"front\", \"Main_contents.htm#20\", 2, 1))\r\n"
        "\t\t\tinsDoc(D1, gLnk(0, \"HTTP\", \"Main_contents.htm#20\", 1))\r\n"
        "\t\tD2 = insFld(SG1, gFld(\"db\", \"Main_contents.htm#21\", 2, 0))\r\n"
        "\t\t\tinsDoc(D2, gLnk(0, \"x\\u0022);alert(1)//\\u003c/script\\u003e\", \"Main_contents.htm#21\", 0))\r\n");
    EXPECT_EQ(HtmlViewMenuScript({}, "Main_contents.htm"),
              "foldersTree = gFld(\"Quorvane\", \"Main_contents.htm\", 0, 0)\r\n");
}

TEST(HtmlViewMenu, KeepsEveryFieldInItsPlace) {
    const THtmlViewEntry entries[] = {
        {"Web", 12, "front", "HTTP", 35, 2, "403", "no;\r\nentry"},
        {"", 13, "", "PING", 0, 0, "", ""},
    };
    EXPECT_EQ(FormatViewStatus(entries), "Web\n12\nfront\nHTTP\n35\n2\n403\nno   entry;\n13\n\nPING\n0\n0\n\n;");
}

TEST(HtmlViewMenu, TakesOnlyNamesThatCanNameFiles) {
    for (const char* name : {"Main", "Net-status 1", "상태", "a.b"})
        EXPECT_TRUE(IsValidViewName(name)) << name;
    for (const char* name : {"", "A/B", "Rep<1>", "x|y", "..", "a..b", "tab\there", "c:d", "a\\b", "q?", "\"q\""})
        EXPECT_FALSE(IsValidViewName(name)) << name;
}

class HtmlViews : public testing::Test, public CTestCore {
protected:
    HtmlViews()
        : m_generator(Doc(), [this](const std::filesystem::path& lum, const std::filesystem::path& page,
                                    const std::string& parameters) {
              m_runs.push_back({lum, page, parameters});
              if (m_failure)
                  throw std::runtime_error(m_failure);
              WriteFileAtomically(page, parameters);
          }) {
        Engine().SetHtmlViewSource(&m_generator);
    }

    // Monitoring asks the generator once more when it stops.
    ~HtmlViews() override { Stop(); }

    struct TRun {
        std::filesystem::path lum;
        std::filesystem::path page;
        std::string parameters;
    };

    std::filesystem::path Folder() { return Env().Options()->htmlview_folder; }

    CHtmlViewGenerator m_generator;
    std::vector<TRun> m_runs;
    const char* m_failure = nullptr;
};

TEST_F(HtmlViews, WritesEveryViewAtEachCycleAndOnceMoreWhenMonitoringStops) {
    SetTestPollScript([](TTestPoll&) { return TPollOutcome{EXT_STATUS_FAILED, 12, "403", "Forbidden"}; });
    CServiceNode& service = AddService("10.0.0.1", kTestProbe, "Web");
    ASSERT_GT(Doc().AddHtmlViewTask({"Main", "", FormatIdList(std::array{service.Id(), 999})}), 0);
    RunCycle();
    ASSERT_EQ(m_runs.size(), 1U);
    EXPECT_EQ(m_runs[0].lum, Env().WebFolder() / "report" / "htmlcontents.lum");
    EXPECT_EQ(m_runs[0].page, Folder() / "Main_contents.htm");
    EXPECT_THAT(m_runs[0].parameters, HasSubstr("param=Web%0A" + std::to_string(service.Id()) +
                                                "%0A10%2E0%2E0%2E1%0ATEST%0A12%0A2%0A403%0AForbidden%3B"));
    for (const char* file : {"Main.htm", "Main_leftmenu.htm", "Main_menucontents.js"})
        EXPECT_TRUE(std::filesystem::exists(Folder() / file)) << file;
    EXPECT_THAT(ReadFile(Folder() / "Main.htm"), HasSubstr(R"(content="60")"));
    EXPECT_THAT(ReadFile(Folder() / "Main_menucontents.js"), HasSubstr("gFld(\"Web\", \"Main_contents.htm#"));

    Stop();
    ASSERT_EQ(m_runs.size(), 2U);
    EXPECT_THAT(m_runs[1].parameters, HasSubstr("%0A0%0A403%0AForbidden%3B")) << "shown as not polled";
}

TEST_F(HtmlViews, AFailedPageEndsTheTickAndTheNextTickTriesAgain) {
    CServiceNode& service = AddService();
    for (const char* name : {"First", "Second"})
        Doc().AddHtmlViewTask({name, "", FormatIdList(std::array{service.Id()})});
    m_failure = "The template could not be read.";
    RunCycle();
    EXPECT_EQ(m_runs.size(), 1U);
    m_failure = nullptr;
    RunCycle();
    EXPECT_EQ(m_runs.size(), 3U);
}

} // namespace
