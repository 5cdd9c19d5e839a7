#include "logstore/PollingLog.h"
#include "platform/Files.h"
#include "script/objects/ScriptRun.h"

#include <gmock/gmock.h>

namespace {

/// Prints each record of service 7 on a line, and then what happens past the end and after Close.
constexpr const char* kReader = R"(Set reader = CreateObject("Halvex.VlmrChronicle")
folder = WScript.Arguments(0)
stem = "20260301"
If WScript.Arguments.Count > 1 Then stem = WScript.Arguments(1)
If Not reader.Open(folder & "/" & stem & ".log", folder & "/" & stem & "e.log") Then
    WScript.Echo "no day", reader.Read(7).EOF
    WScript.Quit 0
End If
Set logs = reader.Read(7)
Set current = logs.Log
Do While Not logs.EOF
    WScript.Echo current.RTT, current.Warning, current.RetCode, "[" & current.RetMsg & "]", current.NetError, _
        Year(current.PollTime)
    logs.MoveNext
Loop
logs.MoveNext
WScript.Echo "end", logs.EOF, current.RTT
Set later = reader.Read(7)
reader.Close
Set reader = Nothing
later.MoveNext
WScript.Echo "closed", later.EOF)";

class Chronicle : public testing::Test {
protected:
    Chronicle() { m_files = DayFilesOf(m_folder.Path(), QDate(2026, 3, 1)); }

    std::string Read() const {
        const CScriptRun run(kReader, {m_folder.Path().string()});
        EXPECT_EQ(run.result.exitCode, 0) << run.result.errorOutput;
        return run.result.output;
    }

    CTemporaryFolder m_folder;
    TDayFiles m_files;
};

TEST_F(Chronicle, ReadsADayWhileTheStationWritesIt) {
    EXPECT_EQ(Read(), "no day True\n");

    CPollingLog writer;
    ASSERT_TRUE(writer.Open(m_files, CPollingLog::Mode::Write));
    ASSERT_TRUE(writer.Add({46082.5, 7, 1, 120, "200", "OK"}));
    ASSERT_TRUE(writer.Add({46082.5, 8, 2, 5, "", nullptr}));
    ASSERT_TRUE(writer.Add({46082.6, 7, 4, 0, "10061", nullptr}));
    ASSERT_TRUE(writer.Flush());
    // Still cached: the reader sees only what the station has written out.
    ASSERT_TRUE(writer.Add({46082.7, 7, 1, 99, "200", "later"}));

    // Past the end the record shows zeros, and a set that outlives its reader ends.
    EXPECT_EQ(Read(), "120 1 200 [OK] 0 2026\n0 4 10061 [] 0 2026\nend True 0\nclosed True\n");

    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(Read(), "120 1 200 [OK] 0 2026\n0 4 10061 [] 0 2026\n99 1 200 [later] 0 2026\nend True 0\n"
                      "closed True\n");
    EXPECT_TRUE(writer.Close());
}

TEST_F(Chronicle, RaisesAnErrorForADayThatItCannotRead) {
    // Also for a pair that the station set aside as damaged, which a script opens by its name.
    for (const TDayFiles& files : {m_files, SetAsideFilesOf(m_folder.Path(), QDate(2026, 3, 1), 2)}) {
        SCOPED_TRACE(files.data.string());
        WriteFileAtomically(files.data, std::string(20, '\7'));
        WriteFileAtomically(files.messages, std::string(32, '\0'));
        const CScriptRun run(kReader, {m_folder.Path().string(), files.data.stem().string()});
        EXPECT_EQ(run.result.exitCode, 1);
        EXPECT_THAT(run.result.errorOutput, testing::HasSubstr("Halvex.VlmrChronicle"));
        EXPECT_THAT(run.result.errorOutput,
                    testing::HasSubstr(files.data.filename().string() +
                                       " (2026-03-01): The file has another version or format."));
    }
}

} // namespace
