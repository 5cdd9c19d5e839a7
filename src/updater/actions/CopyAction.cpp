#include "updater/actions/CopyAction.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

void Replace(const fs::path& source, const fs::path& destination) {
    std::error_code error;
    const bool replaces = fs::exists(destination, error);
    CAtomicFile file(replaces ? fs::canonical(destination) : destination, kPrivateFile);
    fs::copy_file(source, file.TemporaryPath(), fs::copy_options::overwrite_existing, error);
    if (error)
        throw CSystemError(ErrorFromErrno(error.value()), "copy", source);
    if (replaces)
        fs::permissions(file.TemporaryPath(), fs::status(destination).permissions());
    file.Commit();
}

} // namespace

CCopyAction::CCopyAction(std::string_view name, fs::path source, fs::path destination)
    : CUpdateAction(Fill(tr("Copying %1..."), name)),
      m_source(std::move(source)),
      m_destination(std::move(destination)) {}

bool CCopyAction::Perform(CUpdateObserver& observer) {
    for (;;) {
        try {
            Replace(m_source, m_destination);
            return true;
        } catch (const CSystemError& error) {
            if (!observer.AskToRetry(error.what()))
                return false;
        }
    }
}
