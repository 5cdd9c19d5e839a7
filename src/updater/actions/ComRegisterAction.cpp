#include "updater/actions/ComRegisterAction.h"

#include "base/Text.h"
#include "platform/Library.h"

CComRegisterAction::CComRegisterAction(std::filesystem::path library)
    : CUpdateAction(Fill(tr("Registering %1"), library.filename().native())), m_library(std::move(library)) {}

bool CComRegisterAction::Perform(CUpdateObserver& observer) {
    std::optional<CLibrary> library;
    while (!library.emplace(m_library)) {
        if (!observer.AskToRetry(ToQString(library->Error())))
            return false;
    }
    const auto registerServer = library->Find<int()>("DllRegisterServer");
    if (!registerServer)
        Fail(ToQString(library->Error()));
    if (const int result = registerServer(); result != 0)
        Fail(Fill(tr("The '%1' library failed to register. (%2)"), m_library.filename().native(), result));
    return true;
}
