#include "support/Desktop.h"

#include "base/Text.h"
#include "support/Waiting.h"

#include <csignal>

namespace {

/// A server of the desktop must not outlive a test that crashes.
std::unique_ptr<CProcess> StartGuarded(const std::string& program, std::vector<std::string> arguments,
                                       std::map<std::string, std::string> environment = {}) {
    arguments.insert(arguments.begin(), {"--pdeathsig", "TERM", program});
    return std::make_unique<CProcess>(
        TCommand{.program = "setpriv", .arguments = std::move(arguments), .environment = std::move(environment)});
}

/// The first line that the server prints, once it is ready.
std::string FirstLine(CProcess& server, const std::string& name) {
    std::string line;
    const bool ready = WaitUntil(
        [&] {
            const std::string output = server.Output();
            line = output.substr(0, output.find('\n'));
            return output.find('\n') != std::string::npos || server.ExitCode();
        },
        60s);
    if (!ready || line.empty())
        throw std::runtime_error(name + " did not start:\n" + server.ErrorOutput());
    return line;
}

void End(std::unique_ptr<CProcess>& server) {
    if (!server)
        return;
    server->Signal(SIGTERM);
    try {
        server->Wait(CDeadline(10s));
    } catch (const std::exception&) {
        // Its destructor kills it.
    }
    server.reset();
}

} // namespace

CDesktop::CDesktop(const std::string& locale) {
    // Xvfb picks a free display and names it on standard output.
    m_display = StartGuarded("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    m_environment["DISPLAY"] = ":" + FirstLine(*m_display, "Xvfb");
    // The accessibility bus is started by the session bus when a program asks for it.
    m_bus = StartGuarded("dbus-daemon", {"--session", "--nofork", "--print-address=1"}, m_environment);
    m_environment["DBUS_SESSION_BUS_ADDRESS"] = FirstLine(*m_bus, "The session bus");
    m_environment["QT_QPA_PLATFORM"] = "xcb";
    m_environment["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1";
    m_environment["LC_ALL"] = locale;
    // The session bus starts the accessibility bus and its registry at the first call; made here, before the
    // station joins them.
    Do("registry");
}

CDesktop::~CDesktop() {
    End(m_bus);
    End(m_display);
}

TCommand CDesktop::Show(TCommand command) const {
    for (const auto& [name, value] : m_environment)
        command.environment.try_emplace(name, value);
    return command;
}

CDesktop::TRows CDesktop::Do(const std::string& step, const std::vector<std::string>& arguments) const {
    TCommand command = Show({.program = "/usr/bin/python3", .arguments = {QUORVANE_TEST_SUPPORT "/Desktop.py", step}});
    command.arguments.insert(command.arguments.end(), arguments.begin(), arguments.end());
    const TProcessResult result = RunProcess(command, CDeadline(5min));
    if (result.exitCode != 0)
        throw std::runtime_error(result.errorOutput.empty() ? step + " failed" : result.errorOutput);
    TRows rows;
    for (const std::string& line : Split(result.output, '\n')) {
        if (!line.empty())
            rows.push_back(Split(line, '\t'));
    }
    return rows;
}
