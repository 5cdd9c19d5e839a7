#include "updater/actions/ServiceAction.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Process.h"

#include <QStandardPaths>

namespace {

constexpr std::chrono::seconds kServiceTimeout{120};

// Stopping what is stopped, and starting what runs, both succeed.
bool RunServiceCommand(const std::string& name, const std::string& command) {
    // The folder is in the PATH of root only.
    const char* program = QStandardPaths::findExecutable("service").isEmpty() ? "/usr/sbin/service" : "service";
    try {
        return RunProcess({program, {name, command}}, CDeadline(kServiceTimeout)).exitCode == 0;
    } catch (const CSystemError&) {
        return false;
    }
}

} // namespace

bool CServiceAction::IsServiceName(std::string_view name) {
    return !name.empty() && !name.starts_with('-') && name.find('/') == std::string_view::npos;
}

CServiceAction::CServiceAction(Command command, std::string name, std::string displayName)
    : CUpdateAction(Fill(command == Command::Stop ? tr("Stopping %1") : tr("Starting %1"), displayName)),
      m_command(command),
      m_name(std::move(name)),
      m_displayName(std::move(displayName)) {}

bool CServiceAction::Perform(CUpdateObserver&) {
    const bool stops = m_command == Command::Stop;
    if (!RunServiceCommand(m_name, stops ? "stop" : "start")) {
        Fail(Fill(stops ? tr("The '%1' service failed to stop.") : tr("The '%1' service failed to start."),
                  m_displayName));
    }
    return true;
}
