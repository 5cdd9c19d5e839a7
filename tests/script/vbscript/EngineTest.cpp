#include "TestHost.h"
#include "platform/StopSignal.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using testing::HasSubstr;

TEST(ScriptEngine, ReportsASyntaxErrorBeforeAnythingRuns) {
    CScriptEngine engine;
    auto host = std::make_shared<CTestHost>();
    engine.AddNamedItem(u"Host", host, true);
    std::vector<TScriptError> reported;
    engine.SetErrorHandler([&](const TScriptError& error) { reported.push_back(error); });

    EXPECT_FALSE(engine.Parse("Echo 1\r\nx = 2 3\r\n", 10));
    EXPECT_TRUE(engine.Run());
    EXPECT_EQ(host->output, "");
    ASSERT_EQ(reported.size(), 1u);
    const TScriptError& error = reported[0];
    EXPECT_EQ(error.code, static_cast<HResult>(0x800A0401));
    EXPECT_EQ(error.number, 1025);
    EXPECT_EQ(Utf8(error.description), "Expected end of statement");
    EXPECT_EQ(Utf8(error.source), "Microsoft VBScript compilation error");
    EXPECT_EQ(error.line, 11);
    EXPECT_EQ(error.column, 6);
    EXPECT_EQ(Utf8(error.lineText), "x = 2 3");
}

TEST(ScriptEngine, ReportsARuntimeErrorWithItsPlace) {
    CScriptEngine engine;
    EXPECT_FALSE(engine.Execute("Dim a(1)\nx = 1\n  a(2) = x\nx = 3"));
    const TScriptError& error = engine.Error();
    EXPECT_EQ(error.code, hr::Script(9));
    EXPECT_EQ(Utf8(error.source), "Microsoft VBScript runtime error");
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.column, 2);
    EXPECT_EQ(engine.GlobalValue(u"x").ToLong(), 1);
}

TEST(ScriptEngine, CallsProceduresAndEvaluatesForItsHost) {
    CScriptEngine engine;
    ASSERT_TRUE(engine.Execute("Dim total\nSub AddTo(ByRef sum, ByVal n) : sum = sum + n : total = sum : End Sub"));
    std::vector<CVariant> args = {CVariant(int32_t{40}), CVariant(int32_t{2})};
    CVariant result;
    ASSERT_TRUE(engine.Call(u"AddTo", args, result));
    EXPECT_EQ(args[0].ToLong(), 42);
    ASSERT_TRUE(engine.Evaluate(u"total * 2", result));
    EXPECT_EQ(result.ToLong(), 84);
    EXPECT_TRUE(engine.HasProcedure(u"addto"));
    EXPECT_FALSE(engine.Call(u"Missing", args, result));
    EXPECT_EQ(engine.Error().number, 35);
}

/// Evaluates its argument in the engine that runs the script, as a host object may.
class CEvaluator final : public CDispatch {
public:
    explicit CEvaluator(CScriptEngine& engine) : m_engine(engine) {}
    HResult GetIdOfName(std::u16string_view, TDispId& id) override {
        id = kDispIdValue;
        return hr::kOk;
    }
    HResult Invoke(TDispId, uint32_t, std::span<CVariant> args, CVariant& result, TExcepInfo&) override {
        return m_engine.Evaluate(args[0].ToString(), result) ? hr::kOk : hr::kFail;
    }

private:
    CScriptEngine& m_engine;
};

TEST(ScriptEngine, LetsItsHostEvaluateWhileTheScriptRuns) {
    CScriptEngine engine;
    engine.AddNamedItem(u"Evaluator", std::make_shared<CEvaluator>(engine), false);
    ASSERT_TRUE(engine.Execute("x = 20\ny = Evaluator(\"x + 1\") * 2")) << Utf8(engine.Error().description);
    EXPECT_EQ(engine.GlobalValue(u"y").ToLong(), 42);
}

TEST(ScriptEngine, KeepsTheLocaleOfSetLocaleForItsOwnRuns) {
    CScriptEngine german, other;
    ASSERT_TRUE(german.Execute("SetLocale 1031 : x = 1.5"));
    ASSERT_TRUE(other.Execute("y = CStr(2.5)"));
    CVariant result;
    ASSERT_TRUE(german.Evaluate(u"CStr(x) & \" \" & GetLocale()", result));
    EXPECT_EQ(result.ToUtf8(), "1,5 1031");
    // Outside its runs, and in another engine on the same thread, numbers are written in US English.
    EXPECT_EQ(german.GlobalValue(u"x").ToUtf8(), "1.5");
    EXPECT_EQ(other.GlobalValue(u"y").ToUtf8(), "2.5");
}

TEST(ScriptEngine, MakesObjectsOnlyForItsProgIds) {
    CScriptEngine engine;
    engine.RegisterProgId(u"Test.Host", [] { return std::make_shared<CTestHost>(); });
    ASSERT_TRUE(engine.Execute("Set h = CreateObject(\"TEST.host\") : h.Status = 4 : s = h.Status"));
    EXPECT_EQ(engine.GlobalValue(u"s").ToLong(), 4);
    EXPECT_FALSE(engine.Execute("Set o = CreateObject(\"Scripting.Unknown\")"));
    EXPECT_EQ(engine.Error().number, 429);
}

TEST(ScriptEngine, BoundsNestingInTheText) {
    CScriptEngine engine;
    const std::string deep = "x = " + std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_FALSE(engine.Parse(deep));
    EXPECT_EQ(engine.Error().number, 28);
    std::string chain = "x = 1";
    for (int i = 0; i < 100000; ++i)
        chain += " + 1";
    EXPECT_FALSE(engine.Parse(chain));
    EXPECT_EQ(engine.Error().number, 28);
    std::string blocks;
    for (int i = 0; i < 10000; ++i)
        blocks += "If True Then\n";
    EXPECT_FALSE(engine.Parse(blocks));
    EXPECT_EQ(engine.Error().number, 28);
}

TEST(ScriptEngine, StopsWhenInterruptedWhatOnErrorCannotCatch) {
    CScriptEngine engine;
    std::jthread stopper([&] {
        while (!engine.IsRunning())
            std::this_thread::yield();
        engine.Interrupt();
    });
    EXPECT_FALSE(engine.Execute("On Error Resume Next\nDo : x = x + 1 : Loop"));
    EXPECT_EQ(engine.Error().code, kScriptInterrupted);
    EXPECT_FALSE(engine.IsRunning());
}

TEST(ScriptEngine, StopsWhenItsThreadsStopSignalIsRaised) {
    CStopSignal stop;
    CStopScope scope(stop);
    CScriptEngine engine;
    std::jthread stopper([&] {
        while (!engine.IsRunning())
            std::this_thread::yield();
        stop.Raise();
    });
    EXPECT_FALSE(engine.Execute("Sub Spin : Do : Loop : End Sub\nSpin"));
    EXPECT_EQ(engine.Error().code, kScriptInterrupted);
}

TEST(ScriptEngine, RunsAHundredScriptsAtOnce) {
    constexpr int kScripts = 100;
    std::vector<std::string> outputs(kScripts);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kScripts; ++i)
            threads.emplace_back([i, &outputs] {
                outputs[static_cast<size_t>(i)] =
                    RunScript("Class C : Public N : End Class\n"
                              "Set c = New C : c.N = " +
                              std::to_string(i) +
                              "\n"
                              "For k = 1 To 2000 : s = s & Chr(65 + k Mod 26) : Next\n"
                              "Set re = New RegExp : re.Pattern = \"A\" : re.Global = True\n"
                              "Echo c.N, Len(s), re.Execute(s).Count, vbCrLf = Chr(13) & Chr(10)");
            });
    }
    for (int i = 0; i < kScripts; ++i)
        EXPECT_EQ(outputs[static_cast<size_t>(i)], std::to_string(i) + " 2000 76 True\n");
}

TEST(ScriptEngine, FreesLongChainsOfObjectsWithoutRecursion) {
    CScriptEngine engine;
    EXPECT_TRUE(engine.Execute("Class CLink : Public NextOne : End Class\nSet head = Nothing\n"
                               "For i = 1 To 300000 : Set n = New CLink : Set n.NextOne = head : Set head = n : Next\n"
                               "For i = 1 To 300000 : a = Array(a) : Next\n"
                               "Set head = Nothing : Set n = Nothing : a = Empty"))
        << Utf8(engine.Error().description);
}

TEST(ScriptEngine, EndsObjectsOfScriptClassesWithTheEngine) {
    auto host = std::make_shared<CTestHost>();
    {
        CScriptEngine engine;
        engine.AddNamedItem(u"Host", host, true);
        ASSERT_TRUE(
            engine.Execute("Class C : Sub Class_Terminate : Echo \"bye\" : End Sub : End Class\nSet keep = New C"));
        EXPECT_EQ(host->output, "");
    }
    EXPECT_EQ(host->output, "bye\n");
}

} // namespace
