#include "platform/Language.h"
#include "support/Sandbox.h"
#include "widgets/Application.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <map>

extern char** environ;

namespace {

std::map<std::string, std::string> Environment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const size_t equals = text.find('=');
        if (equals != std::string_view::npos)
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

/// Gives every test case the home, the profile, the environment, the language and the current folder that the first
/// one had, so that a program passes whole and in any order.
class CCleanStart final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        const std::map<std::string, std::string> now = Environment();
        for (const auto& [name, value] : now) {
            if (!m_environment.contains(name))
                unsetenv(name.c_str());
        }
        for (const auto& [name, value] : m_environment) {
            if (const auto found = now.find(name); found == now.end() || found->second != value)
                setenv(name.c_str(), value.c_str(), 1);
        }
        tzset();
        std::filesystem::current_path(m_folder);
        if (CurrentLanguage() != m_language)
            InstallLanguage(m_language);
        ResetHome();
    }

private:
    const std::map<std::string, std::string> m_environment = Environment();
    const std::filesystem::path m_folder = std::filesystem::current_path();
    const Language m_language = CurrentLanguage();
};

} // namespace

int main(int argc, char** argv) {
    const CSandbox sandbox(argv);
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QApplication application(argc, argv);
    InitApplication();
    testing::UnitTest::GetInstance()->listeners().Append(new CCleanStart);
    return RUN_ALL_TESTS();
}
