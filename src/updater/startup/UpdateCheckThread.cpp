#include "updater/startup/UpdateCheckThread.h"

#include "platform/Errors.h"
#include "platform/Library.h"
#include "platform/Process.h"
#include "updater/renewlib/RenewLib.h"

CUpdateCheckThread::CUpdateCheckThread(const std::filesystem::path& programFolder,
                                       std::function<void(uint32_t)> onLocalNumber)
    : m_onLocalNumber(std::move(onLocalNumber)), m_thread([this, programFolder] { Run(programFolder); }) {}

CUpdateCheckThread::~CUpdateCheckThread() {
    m_stop.Raise();
}

void CUpdateCheckThread::Run(const std::filesystem::path& programFolder) const {
    CLibrary library(programFolder / "renewlib.so");
    const auto getInfo = library.Find<decltype(GetRenewoInfoEx)>("GetRenewoInfoEx");
    if (!getInfo)
        return;

    const CStopScope scope(m_stop);
    int localNo = 0;
    int remoteNo = 0;
    TUpdateDate unwanted;
    getInfo(&localNo, &remoteNo, &unwanted, &unwanted);
    try {
        if (static_cast<uint32_t>(remoteNo) > static_cast<uint32_t>(localNo))
            StartDetached({programFolder / "Renewo"});
    } catch (const CSystemError&) {
        // The next start offers it again.
    }
    m_onLocalNumber(localNo);
}
