#include "updater/actions/DeleteAction.h"

#include "base/Text.h"

#include <unistd.h>

CDeleteAction::CDeleteAction(std::filesystem::path file)
    : CUpdateAction(Fill(tr("Deleting %1"), file.filename().native()), Cancel::Ignored), m_file(std::move(file)) {}

bool CDeleteAction::Perform(CUpdateObserver&) {
    if (unlink(m_file.c_str()) != 0) {
        Fail(Fill(tr("The '%1' file failed to delete. It is being used by another process."),
                  m_file.filename().native()));
    }
    return true;
}
