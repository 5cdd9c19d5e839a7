#pragma once

#include "core/settings/ConfigDatabase.h"
#include "core/settings/Options.h"
#include "core/settings/ProcessWide.h"
#include "platform/Folders.h"
#include "platform/Language.h"

#include <QDate>

#include <atomic>

/// Where the station's files lie, its options, and what it remembers in the user's profile. Any thread may
/// read; the setters belong to the user-interface thread and store at once.
class CAppEnv : public CProcessWide<CAppEnv> {
    Q_DECLARE_TR_FUNCTIONS(CAppEnv)

public:
    /// Fills the data folder with the delivered files that it lacks, and reads the options. What fails is
    /// told to the user, and the program runs on.
    explicit CAppEnv(std::filesystem::path documentsFolder = DocumentsFolder(),
                     std::filesystem::path moduleFolder = ProgramFolder());

    /// Where the data of the user with this documents folder lie.
    static std::filesystem::path DataFolderOf(const std::filesystem::path& documentsFolder) {
        return documentsFolder / "Quorvane 4.0";
    }

    const std::filesystem::path& ModuleFolder() const { return m_moduleFolder; }
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }
    bool IsDataFolderCreated() const { return m_dataFolderCreated; }

    /// The page templates and their files for the language of this run, as delivered and in the data folder.
    std::filesystem::path WebFolder() const;
    std::filesystem::path WebDataFolder() const;

    std::filesystem::path AlertLogFile() const { return m_dataFolder / "log.bin"; }
    CConfigDatabase& Database() { return m_database; }

    /// The options as they are now; a later change does not touch this copy.
    std::shared_ptr<const TOptions> Options() const;

    // False when the group could not be stored. The user has been told, and the options are as they were.
    bool SetMonitorDefaults(const TMonitorOptions& group);
    bool SetAlertDefaults(const TAlertOptions& group);
    bool SetGraphSettings(const TGraphOptions& group);
    bool SetReportSettings(const TReportOptions& group);
    bool SetLoggingSettings(const TLoggingOptions& group);
    bool SetTitleStyles(const TTitleOptions& group);
    bool SetHtmlViewSettings(const THtmlViewOptions& group);
    bool SetEmailSettings(const TEmailOptions& group);
    bool SetWinPopupBodies(const TWinPopupOptions& group);
    bool SetSmsSettings(const TSmsOptions& group);
    bool SetSmsInterSettings(const TSmsInterOptions& group);

    /// Changes the EtcFlag bits of `mask` and keeps the others.
    bool SetEtcFlags(int flags, int mask = kAllEtcFlags);
    bool SetBlinkErrorIcons(bool on) { return SetEtcFlags(on ? kBlinkErrorIcons : 0, kBlinkErrorIcons); }

    /// The most rows of the results list. It follows the number of services.
    int PollListMax() const { return m_pollListMax; }
    void AdjustPollListMax(size_t serviceCount);

    /// The language of the next start; that of this run is CurrentLanguage().
    Language NextLanguage() const { return PreferredLanguage(); }
    void SetLanguage(Language language);

    // What the windows were last left with.
    bool XpMode() const;
    void SetXpMode(bool on);
    std::string RecentNode() const;
    void SetRecentNode(std::string_view key);
    int NewDeviceMethod() const;
    void SetNewDeviceMethod(int method);
    std::string LastIp0() const;
    void SetLastIp0(std::string_view address);
    std::string LastIp1() const;
    void SetLastIp1(std::string_view range);
    int ReportStyle() const;
    void SetReportStyle(int style);
    int ReportType() const;
    void SetReportType(int type);
    QDate ReportStartDate() const;
    void SetReportStartDate(QDate date);
    QDate ExportStartDate() const;
    void SetExportStartDate(QDate date);
    QDate ExportEndDate() const;
    void SetExportEndDate(QDate date);
    int ExportType() const;
    void SetExportType(int type);
    std::string ExportFile() const;
    void SetExportFile(std::string_view file);

private:
    void InstallDataFiles();
    void UpgradeDatabase();
    void LoadSettings();

    template <class Group>
    bool SetGroup(const Group& group, std::string_view prefix);

    std::filesystem::path m_moduleFolder;
    std::filesystem::path m_myDocumentsFolder;
    std::filesystem::path m_dataFolder;
    bool m_dataFolderCreated = false;
    CConfigDatabase m_database;
    std::atomic<int> m_pollListMax;

    mutable std::mutex m_optionsMutex;
    std::shared_ptr<const TOptions> m_options;
};

inline CConfigDatabase& GetConfigDatabase() {
    return CAppEnv::Instance().Database();
}
