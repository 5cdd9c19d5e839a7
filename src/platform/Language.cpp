#include "platform/Language.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <atomic>

namespace {

std::atomic<Language> installed = Language::English;

void AddTranslator(const QString& file) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file))
        QCoreApplication::installTranslator(translator);
}

} // namespace

Language PreferredLanguage() {
    const QVariant stored = CProfile().value("language");
    const bool korean = stored.isValid() ? stored.toInt() == static_cast<int>(Language::Korean)
                                         : QLocale::system().language() == QLocale::Korean;
    return korean ? Language::Korean : Language::English;
}

void InstallLanguage(Language language) {
    installed = language;
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    QLocale::setDefault(QLocale(IsKorean() ? QLocale::Korean : QLocale::English));
    if (!IsKorean())
        return;

    AddTranslator(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ko.qm");
    // A plug-in from elsewhere may bring a file of its own.
    for (const QFileInfo& file : QDir(ToQString(ProgramFolder() / "translations")).entryInfoList({"*_ko.qm"}))
        AddTranslator(file.filePath());
}

Language CurrentLanguage() {
    return installed;
}
