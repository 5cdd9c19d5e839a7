#include "core/settings/AppEnv.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Notice.h"
#include "platform/Profile.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kEnglishWebFolder = "shared-en";
constexpr const char* kKoreanWebFolder = "shared-kr";

const char* WebFolderName() {
    return IsKorean() ? kKoreanWebFolder : kEnglishWebFolder;
}

/// The delivered files of which each user has a copy.
std::vector<fs::path> DataFiles() {
    constexpr const char* kImages[] = {
        "app.png",     "bkgd.gif",     "corn.gif",    "email.png",    "line.jpg",     "none.gif",
        "sms.png",     "smsinter.png", "sound.png",   "symbol0.bmp",  "symbol1.bmp",  "symbol2.bmp",
        "symbol3.bmp", "symbol4.bmp",  "symbol5.bmp", "symbol6.bmp",  "symbol7.bmp",  "symbol8.bmp",
        "top.gif",     "topper.gif",   "vbs.png",     "whitedot.gif", "winpopup.png",
    };
    std::vector<fs::path> files = {"monitor.bin", "log.bin", "report.doc", "template.pot"};
    for (const fs::path folder : {kKoreanWebFolder, kEnglishWebFolder}) {
        files.push_back(folder / "Info.css");
        for (const char* image : kImages)
            files.push_back(folder / "images" / image);
    }
    return files;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

} // namespace

CAppEnv::CAppEnv(fs::path documentsFolder, fs::path moduleFolder)
    : m_moduleFolder(std::move(moduleFolder)),
      m_myDocumentsFolder(std::move(documentsFolder)),
      m_dataFolder(DataFolderOf(m_myDocumentsFolder)),
      m_database(m_dataFolder / "monitor.bin"),
      m_pollListMax(CProfile().value("poll listmaxcount", 1000).toInt()) {
    SetLanguage(PreferredLanguage());
    InstallDataFiles();
    // A damage where the start reads nothing would otherwise show only once something reads there.
    m_database.TryRead([this] { m_database.CheckWhole(); });
    UpgradeDatabase();
    LoadSettings();
}

fs::path CAppEnv::WebFolder() const {
    return m_moduleFolder / WebFolderName();
}

fs::path CAppEnv::WebDataFolder() const {
    return m_dataFolder / WebFolderName();
}

void CAppEnv::InstallDataFiles() {
    try {
        const bool existed = Exists(m_dataFolder);
        CreateFolders(m_dataFolder, kPrivateFolder);
        m_dataFolderCreated = !existed;
        for (const fs::path& file : DataFiles()) {
            if (Exists(m_dataFolder / file) || !Exists(m_moduleFolder / file))
                continue;
            CreateFolders((m_dataFolder / file).parent_path());
            CopyFileAtomically(m_moduleFolder / file, m_dataFolder / file, kPrivateFile);
        }
    } catch (const CSystemError& error) {
        PostNotice(Fill(tr("The data folder could not be prepared.\n\n%1"), error.what()), TNotice::Level::Error);
    }
}

// An update leaves the marker when the probes that were called "WMI ..." have their new names.
void CAppEnv::UpgradeDatabase() {
    const fs::path marker = m_moduleFolder / "update1108.bin";
    if (!Exists(marker))
        return;
    std::error_code ignored;
    fs::remove(marker, ignored);
    m_database.TryStore([this] {
        for (const std::string kind : {"CPU", "Disk", "Event", "Filesize", "Memory", "Network", "Process"})
            m_database.RenameServiceType("WMI " + kind, "Windows " + kind);
    });
}

// A configuration that cannot be read runs on the delivered options, and starts nothing by itself: what the
// user had chosen to start is not known.
void CAppEnv::LoadSettings() {
    TOptions options;
    if (!m_database.TryRead([&] { ReadOptions(m_database, options); })) {
        options = {};
        try {
            CDatabase delivered(m_moduleFolder / "monitor.bin", CDatabase::Access::ReadOnly);
            ReadOptions(delivered, options);
        } catch (const CDatabaseError&) {
            options = {};
        }
        options.etc_flags &= ~kMonitorAtLaunch;
        options.htmlview_autostart = 0;
    }
    for (std::string* path : {&options.logging_savefolder, &options.report_savefolder, &options.report_wordtemp,
                              &options.report_ppttemp, &options.htmlview_folder})
        *path = ReplaceAll(*path, "%MYDOC%", m_myDocumentsFolder.string());
    options.htmlview_folder = ReplaceAll(options.htmlview_folder, "%SETUP%", m_moduleFolder.string());
    m_options = std::make_shared<TOptions>(std::move(options));
}

std::shared_ptr<const TOptions> CAppEnv::Options() const {
    const std::scoped_lock lock(m_optionsMutex);
    return m_options;
}

template <class Group>
bool CAppEnv::SetGroup(const Group& group, std::string_view prefix) {
    const auto options = std::make_shared<TOptions>(*Options());
    static_cast<Group&>(*options) = group;
    // Only what is stored is run with, so that the options never differ from the file.
    if (!m_database.TryStore([&] { WriteOptions(m_database, *options, prefix); }))
        return false;
    const std::scoped_lock lock(m_optionsMutex);
    m_options = options;
    return true;
}

bool CAppEnv::SetMonitorDefaults(const TMonitorOptions& group) {
    return SetGroup(group, "monitor_");
}

bool CAppEnv::SetAlertDefaults(const TAlertOptions& group) {
    return SetGroup(group, "alert_");
}

bool CAppEnv::SetGraphSettings(const TGraphOptions& group) {
    return SetGroup(group, "graph_");
}

bool CAppEnv::SetReportSettings(const TReportOptions& group) {
    return SetGroup(group, "report_");
}

bool CAppEnv::SetLoggingSettings(const TLoggingOptions& group) {
    return SetGroup(group, "logging_");
}

bool CAppEnv::SetTitleStyles(const TTitleOptions& group) {
    return SetGroup(group, "title_");
}

bool CAppEnv::SetHtmlViewSettings(const THtmlViewOptions& group) {
    return SetGroup(group, "htmlview_");
}

bool CAppEnv::SetEmailSettings(const TEmailOptions& group) {
    return SetGroup(group, "email_");
}

bool CAppEnv::SetWinPopupBodies(const TWinPopupOptions& group) {
    return SetGroup(group, "winpopup_");
}

bool CAppEnv::SetSmsSettings(const TSmsOptions& group) {
    return SetGroup(group, "sms_");
}

bool CAppEnv::SetSmsInterSettings(const TSmsInterOptions& group) {
    return SetGroup(group, "smsinter_");
}

bool CAppEnv::SetEtcFlags(int flags, int mask) {
    return SetGroup(TEtcOptions{(Options()->etc_flags & ~mask) | (flags & mask)}, "etc_");
}

void CAppEnv::AdjustPollListMax(size_t serviceCount) {
    constexpr size_t kRowsPerService = 20, kLeastRows = 2000, kMostRows = 5000;
    m_pollListMax = static_cast<int>(std::clamp(kRowsPerService * serviceCount, kLeastRows, kMostRows));
}
