#include "ui/dialogs/ConfigPorting.h"

#include "base/Text.h"
#include "core/model/StationDoc.h"
#include "core/porting/DataPorting.h"
#include "widgets/Messages.h"
#include "widgets/ProgressDialog.h"

#include <QFileDialog>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ConfigPorting", text);
}

} // namespace

void RunExportConfiguration(CStationDoc& doc, QWidget* parent) {
    const QString folder = QFileDialog::getExistingDirectory(
        parent,
        Tr(QT_TRANSLATE_NOOP("ConfigPorting", "Please select a folder to which you can copy 'monitor.bin' file.")));
    if (folder.isEmpty())
        return;
    const std::filesystem::path target = std::filesystem::path(folder.toStdString()) / "monitor.bin";
    try {
        if (IsSameFile(doc.Env().Database().File(), target)) {
            ShowWarning(parent,
                        Tr(QT_TRANSLATE_NOOP("ConfigPorting", "This configuration file is in use. Cannot Export.")));
            return;
        }
        ExportConfiguration(doc.Env().Database(), target);
    } catch (const std::exception& error) {
        ShowError(parent, Fill(Tr(QT_TRANSLATE_NOOP("ConfigPorting", "The configuration could not be exported: %1")),
                               error.what()));
        return;
    }
    // Its passwords are not sealed, so that another user's station can take them.
    ShowInformation(parent, Tr(QT_TRANSLATE_NOOP("ConfigPorting", "Exporting completed.")) + "\n\n" +
                                Tr(QT_TRANSLATE_NOOP("ConfigPorting", "Anyone who has the file can read the "
                                                                      "passwords in it. Keep it where only you can "
                                                                      "reach it.")));
}

bool RunImportConfiguration(CStationDoc& doc, QWidget* parent) {
    const QString file =
        QFileDialog::getOpenFileName(parent, Tr(QT_TRANSLATE_NOOP("ConfigPorting", "Open monitor.bin")), {},
                                     Tr(QT_TRANSLATE_NOOP("ConfigPorting", "Data file(*.bin)")));
    return !file.isEmpty() && ImportConfigurationFile(doc, file.toStdString(), parent);
}

bool ImportConfigurationFile(CStationDoc& doc, const std::string& file, QWidget* parent) {
    if (IsSameFile(doc.Env().Database().File(), file)) {
        ShowWarning(parent,
                    Tr(QT_TRANSLATE_NOOP("ConfigPorting", "This configuration file is in use. Cannot Import.")));
        return false;
    }
    TImportResult result;
    QString failure;
    RunWithProgress(parent, Tr(QT_TRANSLATE_NOOP("ConfigPorting", "Importing...")), [&](CProgress& progress) {
        try {
            CDataPorting porting(doc.Env().Database());
            progress.SetText(Tr(QT_TRANSLATE_NOOP("ConfigPorting", "Analyzing data records. Please wait...")));
            porting.Open(file);
            const int total = porting.GetRecordCount();
            progress.SetText(Fill(Tr(QT_TRANSLATE_NOOP("ConfigPorting", "Import total %1 records.")), total));
            result = porting.Run(progress);
        } catch (const std::exception& error) {
            failure = ToQString(error.what());
        }
    });
    if (!failure.isEmpty()) {
        ShowError(parent, Fill(Tr(QT_TRANSLATE_NOOP("ConfigPorting", "Nothing was imported. %1")), failure));
        return false;
    }
    if (!result.failures.empty())
        ShowWarning(parent, ToQString(Join(result.failures, "\n")));
    return true;
}
