#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Process.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class LumScript : public testing::Test {
protected:
    /// Without a display the runner tells only standard error.
    TProcessResult Run(std::vector<std::string> words,
                       std::map<std::string, std::string> environment = {{"DISPLAY", ""}}) const {
        return RunProcess({ProgramFolder() / "lumscript", std::move(words), m_folder.Path(), std::move(environment)},
                          CDeadline(std::chrono::seconds(60)));
    }

    std::string Template(std::string_view text, std::string name = "report.lum") const {
        WriteFileAtomically(m_folder / name, text);
        return (m_folder / name).string();
    }

    CTemporaryFolder m_folder;
};

TEST_F(LumScript, RunsATemplateWithItsParameters) {
    // Long paths are used whole.
    const std::string folder = std::string(200, 'f');
    std::filesystem::create_directory(m_folder / folder);
    const std::string lum = Template(R"(Set fso = CreateObject("Scripting.FileSystemObject")
fso.CreateTextFile("out.txt").Write Request("to") & "|" & Request("A"))",
                                     folder + "/" + std::string(100, 'n') + ".lum");
    const TProcessResult result = Run({"-param", "a=x+y%21&to=all", "-lum", lum});
    EXPECT_EQ(result.errorOutput, "");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(ReadFile(m_folder / "out.txt"), "all|x y!");

    EXPECT_EQ(Run({"-lum", "-param", "a=1"}).exitCode, 0);
}

TEST_F(LumScript, ShowsWhatWentWrong) {
    const std::string usage = "Usage: lumscript -lum LumFile -param LumParam\n";
    const std::vector<std::string> malformed[] = {
        {"-lum", "a.lum"}, {"-lum", "a", "-lum", "b", "-param", "x"}, {"word", "-lum", "a", "-param", "x"}, {}};
    for (const auto& words : malformed) {
        const TProcessResult result = Run(words);
        EXPECT_THAT(result.errorOutput, StartsWith(usage)) << testing::PrintToString(words);
        EXPECT_EQ(result.exitCode, 1);
    }

    const TProcessResult failed = Run({"-lum", Template("x = 1\nx = 1 / 0\n"), "-param", ""});
    EXPECT_THAT(failed.errorOutput, StartsWith("Error: Division by zero\nSrc: "));
    EXPECT_THAT(failed.errorOutput, HasSubstr("\nLine: 1\nError: 11\nScode:800a000b\n"));
    EXPECT_EQ(failed.exitCode, 1);

    const TProcessResult missing = Run({"-lum", (m_folder / "none.lum").string(), "-param", ""});
    EXPECT_THAT(missing.errorOutput, StartsWith("Error: "));
    EXPECT_THAT(missing.errorOutput, HasSubstr("none.lum"));
    EXPECT_EQ(missing.exitCode, 1);
}

TEST_F(LumScript, TellsOnlyStandardErrorWhereNobodyCouldCloseABox) {
    const std::string lum = Template("x = 1 / 0\n");
    // Nothing listens at :199, and a box offscreen would wait for ever.
    const char* platforms[] = {"", "xcb", "offscreen"};
    for (const char* platform : platforms) {
        const TProcessResult result =
            Run({"-lum", lum, "-param", ""}, {{"DISPLAY", ":199"}, {"QT_QPA_PLATFORM", platform}});
        EXPECT_THAT(result.errorOutput, StartsWith("Error: Division by zero\n")) << platform;
        EXPECT_EQ(result.exitCode, 1) << platform;
    }
}

} // namespace
