#include "updater/renewlibinf/RenewLibInf.h"

#include "platform/Errors.h"
#include "platform/NamedLock.h"
#include "widgets/Messages.h"

#include <QCoreApplication>

const char* LoadUpdateString(UpdateString id) {
    switch (id) {
    case IDS_UPDATE_ROOT:
        return "Renewo.ini";
    case IDS_UPDATE_VERSION:
        return "410";
    case IDS_WINDOWS_TITLE:
        return "Quorvane Network Monitor Renewo";
    }
    return nullptr;
}

int PreCheckForUpdate(QWidget* owner) {
    QString obstacle;
    try {
        if (!CMachineLock::IsHeld(StationLockOfAccount()))
            return 1;
        obstacle = QCoreApplication::translate(
            "RenewLibInf",
            "Quorvane Network Monitor is running.\nPlease, terminate Quorvane Network Monitor before updating.");
    } catch (const CSystemError& error) {
        obstacle = error.what();
    }
    ShowError(owner, obstacle, QCoreApplication::translate("RenewLibInf", "Update Error"));
    return 0;
}
