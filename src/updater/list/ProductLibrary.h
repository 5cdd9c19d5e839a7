#pragma once

#include "platform/Library.h"
#include "updater/renewlibinf/RenewLibInf.h"

#include <QCoreApplication>

/// renewlibinf.so of a program folder, loaded.
class CProductLibrary {
    Q_DECLARE_TR_FUNCTIONS(CProductLibrary)

public:
    /// Throws a std::runtime_error that says what is missing.
    explicit CProductLibrary(const std::filesystem::path& programFolder);

    const std::filesystem::path& Folder() const { return m_folder; }
    const std::filesystem::path& SettingsFile() const { return m_settingsFile; }
    int InitialNumber() const { return m_initialNumber; }
    const std::string& Title() const { return m_title; }

    /// False when nothing may be installed now, and the user has been told.
    bool PreCheck(QWidget* owner) const { return m_preCheck(owner) != 0; }

private:
    std::string Text(UpdateString id, const char* name);

    std::filesystem::path m_folder;
    CLibrary m_library;
    std::filesystem::path m_settingsFile;
    int m_initialNumber;
    std::string m_title;
    decltype(&PreCheckForUpdate) m_preCheck;
};
