#include "updater/actions/RunExeAction.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Process.h"

#include <QProcess>

namespace fs = std::filesystem;

namespace {
constexpr std::chrono::years kNoLimit{100};
}

CRunExeAction::CRunExeAction(fs::path program, std::string_view parameters)
    : CUpdateAction(Fill(tr("Running %1"), program.filename().native()), Cancel::Ignored),
      m_program(std::move(program)) {
    for (const QString& argument : QProcess::splitCommand(ToQString(parameters)))
        m_arguments.push_back(argument.toStdString());
}

bool CRunExeAction::Perform(CUpdateObserver&) {
    // A download carries no mode.
    if (std::error_code error; access(m_program.c_str(), X_OK) != 0)
        fs::permissions(m_program, fs::perms::owner_exec, fs::perm_options::add, error);
    try {
        RunProcess({m_program, m_arguments}, CDeadline(kNoLimit));
    } catch (const CSystemError&) {
        Fail(Fill(tr("the '%1' application failed to run."), m_program.filename().native()));
    }
    return true;
}
