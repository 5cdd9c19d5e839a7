#include "core/model/PluginCalls.h"

#include "platform/Folders.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

/// Runs calls in a process of their own, which they end by a fault.
void FaultInChild(const std::filesystem::path& file, const std::function<void()>& calls) {
    const pid_t child = fork();
    if (child == 0) {
        CPluginCalls::Open(file);
        calls();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

/// What the next start is told, as "plugin service-id call": from a process of its own, as each process opens the
/// notes once.
std::string FaultTold(const std::filesystem::path& file) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        const TLeftOut leftOut = CPluginCalls::Open(file);
        const std::string told = leftOut.fault
                                     ? fmt::format("{} {} {}", leftOut.fault->plugin, leftOut.fault->serviceId,
                                                   static_cast<int>(leftOut.fault->call))
                                     : "none";
        [[maybe_unused]] const ssize_t written = write(pipe[1], told.data(), told.size());
        _exit(0);
    }
    close(pipe[1]);
    std::string told;
    char buffer[256];
    for (ssize_t got; (got = read(pipe[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<size_t>(got));
    close(pipe[0]);
    waitpid(child, nullptr, 0);
    return told;
}

constexpr int kShowing = static_cast<int>(PluginCall::ShowingSettings);

TEST(PluginCalls, BlameTheInnermostCallOfAnotherServiceAndGiveTheOuterOneBackAfterIt) {
    const struct {
        const char* what;
        std::function<void()> calls;
        std::string told;
    } cases[] = {
        {"no call", [] { raise(SIGSEGV); }, "none"},
        {"after a call",
         [] {
             { const CPluginCallNote note("/p/a.so", 7, "s", "A", PluginCall::Polling); }
             raise(SIGSEGV);
         },
         "none"},
        {"in a call",
         [] {
             const CPluginCallNote note("/p/a.so", 7, "s", "A", PluginCall::ShowingSettings);
             raise(SIGSEGV);
         },
         fmt::format("a.so 7 {}", kShowing)},
        // A window's event loop polls or draws another service while a plug-in's own window is open.
        {"in another service's call within one",
         [] {
             const CPluginCallNote outer("/p/a.so", 7, "s", "A", PluginCall::ShowingSettings);
             const CPluginCallNote inner("/p/b.so", 9, "t", "B", PluginCall::Polling);
             raise(SIGSEGV);
         },
         "b.so 9 0"},
        {"after another service's call within one",
         [] {
             const CPluginCallNote outer("/p/a.so", 7, "s", "A", PluginCall::ShowingSettings);
             { const CPluginCallNote inner("/p/b.so", 9, "t", "B", PluginCall::Polling); }
             raise(SIGSEGV);
         },
         fmt::format("a.so 7 {}", kShowing)},
        {"in the same service's call within one",
         [] {
             const CPluginCallNote outer("/p/a.so", 7, "s", "A", PluginCall::ShowingSettings);
             const CPluginCallNote inner("/p/a.so", 7, "s", "A", PluginCall::Polling);
             raise(SIGSEGV);
         },
         fmt::format("a.so 7 {}", kShowing)},
        {"in a call within one that names no plug-in",
         [] {
             const CPluginCallNote outer("", 7, "s", "A", PluginCall::ShowingSettings);
             const CPluginCallNote inner("/p/b.so", 9, "t", "B", PluginCall::Polling);
             raise(SIGSEGV);
         },
         "b.so 9 0"},
    };
    for (const auto& test : cases) {
        const CTemporaryFolder folder;
        const std::filesystem::path file = folder / "plugin-calls.bin";
        FaultInChild(file, test.calls);
        EXPECT_EQ(FaultTold(file), test.told) << test.what;
    }
}

} // namespace
