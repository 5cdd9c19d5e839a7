#pragma once

#include "updater/actions/UpdateAction.h"

#include <filesystem>

/// Calls `int DllRegisterServer()` of a library, which answers 0 when it has registered itself.
class CComRegisterAction : public CUpdateAction {
    Q_DECLARE_TR_FUNCTIONS(CComRegisterAction)

public:
    explicit CComRegisterAction(std::filesystem::path library);

private:
    bool Perform(CUpdateObserver& observer) override;

    std::filesystem::path m_library;
};
