#include "script/evo/Evo.h"

#include "platform/Files.h"
#include "platform/Folders.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Evo : public testing::Test {
protected:
    HResult Run(std::string_view script, std::optional<std::string_view> words = "") {
        WriteFileAtomically(m_folder / "check.vbs", script);
        const HResult result = m_evo.Start(m_folder / "check.vbs", words);
        EXPECT_EQ(m_evo.Stop(), hr::kOk);
        return result;
    }

    CTemporaryFolder m_folder;
    CEvo m_evo;
};

TEST_F(Evo, HandsTheScriptItsWordsAndTakesItsResults) {
    m_evo.SetHost("192.168.100.200.example");
    m_evo.SetServiceName("web");
    ASSERT_EQ(Run(R"(Status = 3 : Results.Value = 1500
Code = Arguments.Count & "|" & Arguments(2) & "|" & Arguments(0) & Arguments(4) & "|abcdef"
Message = Arguments.Host & "|" & Arguments.ServiceName & "|" & Arguments.Item(1) & "|" & Arguments(3))",
                  R"(a "b c" "")"),
              hr::kOk);
    EXPECT_EQ(m_evo.Results().status, 3);
    EXPECT_EQ(m_evo.Results().value, 1500);
    EXPECT_EQ(m_evo.Results().code, "3|b c||abc");
    EXPECT_EQ(m_evo.Results().message, "192.168.100.200.example|web|a|");

    // Without words the last ones stay; a script that sets nothing reports 0.
    ASSERT_EQ(Run("Message = Arguments(2)", std::nullopt), hr::kOk);
    EXPECT_EQ(m_evo.Results().message, "b c");
    EXPECT_EQ(m_evo.Results().status, 0);
    EXPECT_EQ(Run("Message = String(300, \"서\")"), hr::kOk);
    std::string cut;
    for (int i = 0; i < 85; ++i)
        cut += "서";
    EXPECT_EQ(m_evo.Results().message, cut);
}

TEST_F(Evo, ReportsWhyAScriptFailed) {
    EXPECT_EQ(Run("Status = 1\nMessage = \"set\"\nx = 1 / 0\n"), hr::kFalse);
    EXPECT_EQ(m_evo.Results().status, 0);
    EXPECT_EQ(m_evo.Results().message, "");
    EXPECT_EQ(m_evo.Fault().line, 2);
    EXPECT_EQ(m_evo.Fault().code, static_cast<int32_t>(0x800A000B));
    EXPECT_EQ(m_evo.Fault().description, "Division by zero");
    EXPECT_EQ(m_evo.Fault().source, (m_folder / "check.vbs").string());

    EXPECT_EQ(Run("Status = 1\n\nIf Then\n"), hr::kFalse);
    EXPECT_EQ(m_evo.Fault().line, 2);
    EXPECT_EQ(m_evo.Results().status, 0);

    EXPECT_EQ(m_evo.Start(m_folder / "none.vbs", ""), hr::kFalse);
    EXPECT_EQ(m_evo.Fault().description, "File not found");

    EXPECT_EQ(Run("On Error Resume Next\nResults.Start \"x.vbs\", \"\"\nMessage = Hex(Err.Number)"), hr::kOk);
    EXPECT_EQ(m_evo.Results().message, "8000FFFF");
}

TEST_F(Evo, StopsAScriptThatIsInterrupted) {
    WriteFileAtomically(m_folder / "check.vbs", "Status = 1\nDo\nLoop\n");
    std::atomic<bool> ended = false;
    // Until the script has begun, there is nothing to interrupt.
    std::jthread interrupter([&] {
        while (!ended) {
            std::this_thread::sleep_for(50ms);
            m_evo.Interrupt();
        }
    });
    EXPECT_EQ(m_evo.Start(m_folder / "check.vbs", ""), hr::kFalse);
    ended = true;
    EXPECT_EQ(m_evo.Results().status, 0);
    EXPECT_EQ(m_evo.Stop(), hr::kOk);
}

} // namespace
