#pragma once

#include "updater/actions/UpdateAction.h"

#include <filesystem>

/// Runs a program to its end, however long that takes and whatever its exit code is.
class CRunExeAction : public CUpdateAction {
    Q_DECLARE_TR_FUNCTIONS(CRunExeAction)

public:
    /// `parameters` is split at blanks; double quotes keep them.
    CRunExeAction(std::filesystem::path program, std::string_view parameters);

private:
    bool Perform(CUpdateObserver& observer) override;

    std::filesystem::path m_program;
    std::vector<std::string> m_arguments;
};
