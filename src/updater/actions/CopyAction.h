#pragma once

#include "updater/actions/UpdateAction.h"

#include <filesystem>

/// Puts a file of the update in its place. It takes the mode of the file that it replaces, and a program that
/// is running goes on with the old one.
class CCopyAction : public CUpdateAction {
    Q_DECLARE_TR_FUNCTIONS(CCopyAction)

public:
    CCopyAction(std::string_view name, std::filesystem::path source, std::filesystem::path destination);

private:
    bool Perform(CUpdateObserver& observer) override;

    std::filesystem::path m_source;
    std::filesystem::path m_destination;
};
