// The language's tests: each cases/NAME.vbs runs in a fresh engine, and what it echoes, with the error
// that ended it, must equal cases/NAME.out.

#include "TestHost.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SCRIPT_CASES))
        if (entry.path().extension() == ".vbs")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ScriptCase : public testing::TestWithParam<std::string> {};

TEST_P(ScriptCase, EchoesWhatItsFileExpects) {
    const std::filesystem::path folder(SCRIPT_CASES);
    const std::string script = ReadFile(folder / (GetParam() + ".vbs"));
    const std::string expected = ReadFile(folder / (GetParam() + ".out"));
    EXPECT_EQ(RunScript(script), expected);
}

INSTANTIATE_TEST_SUITE_P(Language, ScriptCase, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

} // namespace
