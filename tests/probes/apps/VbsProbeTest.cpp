#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/StopSignal.h"
#include "probes/support/LoadedProbe.h"

#include <fmt/format.h>

#include <future>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class VbsProbe : public testing::Test {
protected:
    CLoadedProbe Probe(std::string_view script, std::string_view param = {}, std::string_view graph = {}) const {
        WriteFileAtomically(m_script, script);
        return CLoadedProbe("vbsprobe", "",
                            fmt::format(R"(<vbs file="{}" param="{}"></vbs>{})", m_script.string(),
                                        ReplaceAll(param, "\"", "&dq;"), graph));
    }

    CTemporaryFolder m_folder;
    std::filesystem::path m_script = m_folder / "check.vbs";
};

TEST_F(VbsProbe, TakesTheOutcomeFromTheScript) {
    const std::tuple<const char*, const char*, testing::Matcher<TPollOutcome>> cases[] = {
        {R"(Status = 1 : Value = 1500 : Code = Arguments.Count : Message = Arguments(2) & "|" & Arguments.Host)",
         R"(a "b c")", IsResult(EXT_STATUS_OK, "2", "b c|127.0.0.1")},
        // The script's status stands without a threshold, and one that sets none reports 0.
        {"Results.Status = 3", "", IsResult(EXT_STATUS_RTT_EXCEEDED, "", "")},
        {"x = 1", "", IsResult(EXT_STATUS_NONE, "", "")},
    };
    for (const auto& [script, param, result] : cases)
        EXPECT_THAT(Probe(script, param).Poll({20s, 1s}), result) << script;
    EXPECT_EQ(Probe("Status = 1 : Value = 1500").Poll().rtt, 1500);
}

TEST_F(VbsProbe, GivesTheScriptTheWholeAddress) {
    WriteFileAtomically(m_script, "Status = 1 : Message = Arguments.Host");
    for (const char* host : {"mailserver.example.com", "fe80::1234:5678:9abc:def0"}) {
        const CLoadedProbe probe("vbsprobe", "", fmt::format(R"(<vbs file="{}"></vbs>)", m_script.string()), host);
        EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "", host));
    }
}

TEST_F(VbsProbe, FailsWhenTheScriptDoes) {
    const std::string file = m_script.string();
    EXPECT_THAT(Probe("Status = 1\nValue = 2\nIf Then\n").Poll(),
                IsResult(EXT_STATUS_FAILED, "ERR", StartsWith("File:" + file + ", Line:2, Error:800a03ff, Desc:")));
    EXPECT_THAT(Probe("x = 1 / 0").Poll(),
                IsResult(EXT_STATUS_FAILED, "ERR", "File:" + file + ", Line:0, Error:800a000b, Desc:Division by zero"));
    std::filesystem::remove(m_script);
    EXPECT_THAT(CLoadedProbe("vbsprobe", "", "<vbs file=/no/such.vbs></vbs>").Poll(),
                IsResult(EXT_STATUS_FAILED, "ERR", "File:/no/such.vbs, Line:0, Error:80070002, Desc:File not found"));
}

TEST_F(VbsProbe, EndsWhenMonitoringStops) {
    const CLoadedProbe probe = Probe("Status = 1\nDo\nLoop");
    auto outcome = std::async(std::launch::async, [&] { return probe.Poll(); });
    EXPECT_EQ(outcome.wait_for(200ms), std::future_status::timeout);
    MonitoringStop().Raise();
    EXPECT_THAT(outcome.get(), IsResult(EXT_STATUS_ERROR, "995"));
    MonitoringStop().Reset();
}

TEST_F(VbsProbe, KeepsItsGraphLabels) {
    const CLoadedProbe plain = Probe("");
    EXPECT_EQ(plain->GetGraphLabels().title, "Response time");
    EXPECT_EQ(plain->GetGraphLabels().valueAxis, "milliseconds");
    const CLoadedProbe own = Probe("", "", R"(<graph title="Files" yaxis="count"></graph>)");
    EXPECT_EQ(own->GetGraphLabels().title, "Files");
    EXPECT_THAT(own->GetServiceInfo(),
                ElementsAre(TInfoRow{"IP Address", "127.0.0.1"}, TInfoRow{"VB script file", m_script.string()},
                            TInfoRow{"Parameter", ""}, TInfoRow{"Title of graph", "Files"},
                            TInfoRow{"Unit of Yaxis", "count"}));
    EXPECT_FALSE(own->Detect(1s));
}

TEST_F(VbsProbe, PageTestsAndChecksWhatIsTyped) {
    const CLoadedProbe probe = Probe("Status = 1 : Value = 42 : Code = \"OK\" : Message = Arguments(1)");
    probe.ExpectPagesFit();
    CUser user;
    EXPECT_TRUE(probe.Configure(user, [&](QDialog& sheet) {
        Type(sheet, "parameter", "\"x y\"");
        Click(sheet, "test");
        Type(sheet, "scriptFile", "/no/such.vbs");
        Click(sheet, "test");
        Type(sheet, "scriptFile", "");
        sheet.accept();
        Type(sheet, "scriptFile", QString::fromStdString(m_script.string()));
        Type(sheet, "valueAxis", "");
        sheet.accept();
        Type(sheet, "valueAxis", "files");
    }));
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre("Status: 1\nResponse time: 42 milliseconds\nReply code: OK\nReply message: x y",
                            "File:/no/such.vbs\nLine:0\nError:80070002\nDesc:File not found",
                            "A vb script file is required.", "Title of graph and unit of yaxis are required."));
    EXPECT_EQ(probe.Stored("isp/vbs", "param"), "\"x y\"");
    EXPECT_EQ(probe.Stored("isp/graph", "yaxis"), "files");
}

} // namespace
