#pragma once

#include "updater/actions/UpdateAction.h"

#include <filesystem>

/// Deletes a file, which must be there.
class CDeleteAction : public CUpdateAction {
    Q_DECLARE_TR_FUNCTIONS(CDeleteAction)

public:
    explicit CDeleteAction(std::filesystem::path file);

private:
    bool Perform(CUpdateObserver& observer) override;

    std::filesystem::path m_file;
};
