// The interpreter against python3 doing the same work in the same run. Each side times only its work, in
// processor time: the engine around Run, python3 around its loop, so that neither pays for starting up and
// the other work of a shared machine weighs on neither.

#include "Bench.h"
#include "script/objects/ScriptObjects.h"
#include "script/vbscript/Engine.h"
#include "support/Sandbox.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <unordered_map>
#include <vector>

namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// A plain table as a named item, to tell the cost of the interpreter from that of Scripting.Dictionary;
/// also the named item of a one-line check. Item(key) reads and writes, Exists(key) tests.
class CTable final : public CDispatch {
public:
    enum : TDispId { kItem = 0, kExists = 1 };

    // Room for the rows of the benchmark from the start, so that growing the table is not what is measured.
    CTable() { m_items.reserve(1 << 18); }

    HResult GetIdOfName(std::u16string_view name, TDispId& id) override {
        static constexpr TMemberName kMembers[] = {{u"Item", kItem}, {u"Exists", kExists}};
        return FindMember(kMembers, name, id);
    }

    HResult Invoke(TDispId id, uint32_t kind, std::span<CVariant> args, CVariant& result, TExcepInfo&) override {
        if (args.empty())
            return hr::kBadParamCount;
        std::u16string converted;
        const std::u16string& key = args[0].IsString() ? args[0].StringValue() : (converted = args[0].ToString());
        if (id == kExists) {
            result = CVariant(m_items.contains(key));
        } else if (kind & kInvokePut) {
            m_items[key] = args.back();
        } else {
            const auto found = m_items.find(key);
            if (found != m_items.end())
                result = found->second;
        }
        return hr::kOk;
    }

private:
    std::unordered_map<std::u16string, CVariant> m_items;
};

struct TCase {
    const char* name;
    std::string vbs;
    std::string python;
    std::string vbsDefinitions = {};
    std::string pythonDefinitions = {};
};

const TCase kCases[] = {
    {"Arithmetic", "s = 0\nFor i = 1 To 3000000\n  s = s + i * 2 Mod 7\nNext",
     "s = 0\nfor i in range(1, 3000001):\n  s = s + i * 2 % 7"},
    {"Calls", "s = 0\nFor i = 1 To 1000000\n  s = Add(s, i)\nNext",
     "s = 0\nfor i in range(1, 1000001):\n  s = add(s, i)", "Function Add(a, b)\n  Add = a + b\nEnd Function\n",
     "def add(a, b):\n  return a + b\n"},
    {"Concatenation", "s = \"\"\nFor i = 1 To 2000000\n  s = s & \"x\"\nNext",
     "s = ''\nfor i in range(1, 2000001):\n  s = s + 'x'"},
    {"Sort",
     "Dim a(2999)\nr = 12345\nFor i = 0 To 2999\n  r = (r * 1103 + 12345) Mod 65536\n  a(i) = r\nNext\n"
     "For i = 1 To 2999\n  v = a(i)\n  j = i - 1\n  Do While j >= 0\n    If a(j) <= v Then Exit Do\n"
     "    a(j + 1) = a(j)\n    j = j - 1\n  Loop\n  a(j + 1) = v\nNext",
     "a = [0] * 3000\nr = 12345\nfor i in range(0, 3000):\n  r = (r * 1103 + 12345) % 65536\n  a[i] = r\n"
     "for i in range(1, 3000):\n  v = a[i]\n  j = i - 1\n  while j >= 0:\n    if a[j] <= v: break\n"
     "    a[j + 1] = a[j]\n    j = j - 1\n  a[j + 1] = v"},
    {"Lookup",
     "Set table = CreateObject(\"Scripting.Dictionary\")\nFor i = 1 To 200000\n  table(\"k\" & i) = i\nNext\nn = 0\n"
     "For i = 1 To 200000\n  If table.Exists(\"k\" & i) Then n = n + table(\"k\" & i)\nNext",
     "table = {}\nfor i in range(1, 200001):\n  table['k' + str(i)] = i\nn = 0\nfor i in range(1, 200001):\n"
     "  if ('k' + str(i)) in table: n = n + table['k' + str(i)]"},
    // A page template's table: python3 builds it with +=, its own linear form.
    {"TableRows", "s = \"\"\nFor i = 1 To 300000\n  s = s & \"<td>\" & i & \"</td>\"\nNext",
     "s = ''\nfor i in range(1, 300001):\n  s += '<td>' + str(i) + '</td>'"},
    {"TableLookup",
     "For i = 1 To 200000\n  Plain(\"k\" & i) = i\nNext\nn = 0\n"
     "For i = 1 To 200000\n  If Plain.Exists(\"k\" & i) Then n = n + Plain(\"k\" & i)\nNext",
     "table = {}\nfor i in range(1, 200001):\n  table['k' + str(i)] = i\nn = 0\nfor i in range(1, 200001):\n"
     "  if ('k' + str(i)) in table: n = n + table['k' + str(i)]"},
};

// Both sides do their work in a procedure, where names are local.
std::string InVbsProcedure(const std::string& body) {
    return "Sub Work()\n" + body + "\nEnd Sub\nWork";
}

std::string InPythonFunction(const std::string& body) {
    std::string text = "def work():\n  ";
    for (const char c : body)
        text += c == '\n' ? std::string("\n  ") : std::string(1, c);
    return text + "\nwork()";
}

double RunVbs(const std::string& text) {
    CScriptEngine engine;
    RegisterScriptObjects(engine);
    engine.AddNamedItem(u"Plain", std::make_shared<CTable>(), false);
    if (!engine.Parse(text))
        throw std::runtime_error("syntax error: " + Utf8(engine.Error().description));
    const double start = ThreadSeconds();
    if (!engine.Run())
        throw std::runtime_error("script error: " + Utf8(engine.Error().description));
    return ThreadSeconds() - start;
}

double RunPython(const std::string& text) {
    std::string program =
        "import time\nstart = time.perf_counter()\n" + text + "\nprint(time.perf_counter() - start)\n";
    return std::stod(RunTool("python3", {"-c", program}));
}

// The sides run in turns, and each pair of runs gives a ratio; the median of the ratios is judged, since on
// a shared machine the other work weighs on the runs of a pair alike. The counters show the best run of each.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Compare(benchmark::State& state, const TCase& work) {
    double ours = INFINITY, yardstick = INFINITY;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double vbs = RunVbs(work.vbsDefinitions + InVbsProcedure(work.vbs));
        const double python = RunPython(work.pythonDefinitions + InPythonFunction(work.python));
        ours = std::min(ours, vbs);
        yardstick = std::min(yardstick, python);
        ratios.push_back(vbs / python);
    }
    state.counters["vbs"] = ours;
    state.counters["python"] = yardstick;
    state.counters["ratio"] = Median(std::move(ratios));
}

// Twice the pieces should take about twice the time.
void Linearity(benchmark::State& state) {
    double small = 0, large = 0;
    for (auto _ : state) {
        small += RunVbs(InVbsProcedure("For i = 1 To 1000000 : s = s & \"xy\" : Next"));
        large += RunVbs(InVbsProcedure("For i = 1 To 4000000 : s = s & \"xy\" : Next"));
    }
    state.counters["ratio"] = large / small;
}

// The other forms that build a text grow as `s = s & x` does: the statement runs after `start`, in the
// procedure, below the definitions.
struct TGrowth {
    std::string definitions;
    std::string start;
    std::string statement;
};
const TGrowth kPlus{"", "s = \"\"", "s = s + \"xy\""};
const TGrowth kMember{"Class Box : Public v : End Class\n", "Set o = New Box : o.v = \"\"", "o.v = o.v & \"xy\""};

void GrowsLinearly(benchmark::State& state, const TGrowth& growth) {
    auto run = [&](int count) {
        return RunVbs(growth.definitions + InVbsProcedure(growth.start + "\nFor i = 1 To " + std::to_string(count) +
                                                          " : " + growth.statement + " : Next"));
    };
    double small = 0, large = 0;
    for (auto _ : state) {
        small += run(500000);
        large += run(2000000);
    }
    state.counters["ratio"] = large / small;
}

// A string built by chained appends against one built by `s = s & x` alone, x holding as much text as the
// pieces of one round: the chain costs its pieces, not a copy of the string.
void ChainedAppend(benchmark::State& state) {
    double single = INFINITY, chained = INFINITY;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double one = RunVbs(InVbsProcedure("x = \"<td>100000</td>\"\nFor i = 1 To 100000 : s = s & x : Next"));
        const double chain = RunVbs(InVbsProcedure("For i = 1 To 100000 : s = s & \"<td>\" & i & \"</td>\" : Next"));
        single = std::min(single, one);
        chained = std::min(chained, chain);
        ratios.push_back(chain / one);
    }
    state.counters["single"] = single;
    state.counters["chained"] = chained;
    state.counters["ratio"] = Median(std::move(ratios));
}

// A probe's check: a fresh engine with its named item, and one line.
void OneLineCheck(benchmark::State& state) {
    auto table = std::make_shared<CTable>();
    for (auto _ : state) {
        CScriptEngine engine;
        engine.AddNamedItem(u"Results", table, true);
        if (!engine.Execute("Item(\"Status\") = 1"))
            state.SkipWithError("script error");
    }
}

BENCHMARK_CAPTURE(Compare, Arithmetic, kCases[0])->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compare, Calls, kCases[1])->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compare, Concatenation, kCases[2])->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compare, Sort, kCases[3])->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compare, Lookup, kCases[4])->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compare, TableRows, kCases[5])->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compare, TableLookup, kCases[6])->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(Linearity)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrowsLinearly, Plus, kPlus)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GrowsLinearly, Member, kMember)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ChainedAppend)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(OneLineCheck)->Unit(benchmark::kMicrosecond);

} // namespace

void JudgeFigures() {
    for (const TCase& work : kCases) {
        const std::string name = std::string("Compare/") + work.name;
        ExpectAtMost(work.name, Counter(name, "ratio"), 1.5, "times python3's time");
    }
    ExpectAtMost("building a string", Counter("Linearity", "ratio"), 5, "times the time for a quarter");
    ExpectAtMost("building a string by +", Counter("GrowsLinearly/Plus", "ratio"), 5, "times the time for a quarter");
    ExpectAtMost("building a member of an object", Counter("GrowsLinearly/Member", "ratio"), 5,
                 "times the time for a quarter");
    ExpectAtMost("100,000 chained appends", Counter("ChainedAppend", "ratio"), 2,
                 "times the time of as many `s = s & x`");
    ExpectAtMost("a one-line check", Seconds("OneLineCheck") * 1e6, 100, "microseconds");
}
