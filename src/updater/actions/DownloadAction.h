#pragma once

#include "updater/actions/UpdateAction.h"

#include <filesystem>
#include <string>

struct TDownload {
    std::string name;
    std::string url;
    int size; ///< sets the steps of the progress bar, and nothing else
    std::string sha256;
    std::filesystem::path file;
    std::filesystem::path updateFolder;
};

/// Fetches a file into the update folder, where it appears only once its hash is right. A cabinet is unpacked
/// there.
class CDownloadAction : public CUpdateAction {
    Q_DECLARE_TR_FUNCTIONS(CDownloadAction)

public:
    explicit CDownloadAction(TDownload download);

    int StepCount() const override;
    void Cleanup() override;

private:
    bool Perform(CUpdateObserver& observer) override;
    void Download(CUpdateObserver& observer);

    TDownload m_download;
    bool m_extracted = false;
};
