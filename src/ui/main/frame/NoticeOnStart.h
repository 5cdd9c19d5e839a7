#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <filesystem>

/// Shows one line of a notice file under a heading. The profile remembers how far the file has been read.
class CNoticeOnStart : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CNoticeOnStart)

public:
    CNoticeOnStart(const QString& heading, const std::filesystem::path& file, QWidget* parent);

    /// Says where the data of a new user lies, in userfolder.txt and on the screen.
    static void TellOfDataFolder(const std::filesystem::path& dataFolder, QWidget* parent);
};
