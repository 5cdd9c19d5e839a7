#include "updater/actions/DownloadAction.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "updater/actions/Cabinet.h"
#include "updater/actions/Fetch.h"

#include <QCryptographicHash>

namespace fs = std::filesystem;

namespace {

constexpr int64_t kBytesPerStep = 4096;
constexpr size_t kMaxSize = INT_MAX;
constexpr std::chrono::hours kTimeout{2};

} // namespace

CDownloadAction::CDownloadAction(TDownload download)
    : CUpdateAction(Fill(tr("Downloading %1..."), download.name)), m_download(std::move(download)) {}

int CDownloadAction::StepCount() const {
    return static_cast<int>((std::max(m_download.size, 0) + kBytesPerStep - 1) / kBytesPerStep);
}

void CDownloadAction::Cleanup() {
    std::error_code error;
    fs::remove(m_download.file, error);
    if (!m_extracted)
        return;
    for (fs::directory_iterator entry(m_download.updateFolder, error), end; entry != end; entry.increment(error))
        fs::remove_all(*entry, error);
}

bool CDownloadAction::Perform(CUpdateObserver& observer) {
    Download(observer);
    m_extracted = ToLower(m_download.name).ends_with(".cab");
    if (m_extracted)
        ExtractCabinet(m_download.file, m_download.updateFolder);
    return true;
}

void CDownloadAction::Download(CUpdateObserver& observer) {
    CreateFolders(m_download.file.parent_path());
    CAtomicFile file(m_download.file);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    int64_t received = 0;

    THttpRequest request = UpdateRequest(m_download.url);
    request.sizeLimit = kMaxSize;
    request.onBody = [&](std::string_view piece) {
        file.Write(piece);
        hash.addData(QByteArrayView(piece));
        received += std::ssize(piece);
        ReportSteps(observer, static_cast<int>(received / kBytesPerStep));
        if (observer.Cancel().IsRaised())
            throw CSystemError(kErrorAborted, "download");
    };
    Fetch(request, CDeadline(kTimeout, observer.Cancel()));

    if (!EqualsNoCase(hash.result().toHex().toStdString(), m_download.sha256))
        Fail(Fill(tr("The '%1' file is not the one that was published."), m_download.name));
    file.Commit();
}
