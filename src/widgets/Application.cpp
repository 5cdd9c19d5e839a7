#include "widgets/Application.h"

#include "platform/Language.h"
#include "platform/Profile.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"

#include <QApplication>

#include <csignal>

void InitApplication() {
    // Libraries that write to a peer which has gone must get an error, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication::setOrganizationName(kVendorName);
    QApplication::setWindowIcon(Picture("quorvane"));
    InstallLanguage(PreferredLanguage());
    SetNoticePresenter(PresentNotice);
}
