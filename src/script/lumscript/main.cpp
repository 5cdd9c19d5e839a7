#include "platform/Language.h"
#include "platform/Profile.h"
#include "script/lum/Lum.h"
#include "script/lumscript/CommandLine.h"
#include "widgets/Application.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

/// Runs a report template that drives other programs itself, and writes no page.
class CReportRunner {
    Q_DECLARE_TR_FUNCTIONS(LumScript)

public:
    explicit CReportRunner(bool withBoxes) : m_withBoxes(withBoxes) {}

    int Run(std::span<const std::string> words) {
        CCommandLine line;
        const auto lumFile = line.Parse(words) ? line.GetValue("-lum") : std::nullopt;
        const auto params = lumFile ? line.GetValue("-param") : std::nullopt;
        if (!params) {
            Tell(tr("Usage: lumscript -lum LumFile -param LumParam\n\t-lum LumFile   LUM file to run.\n\t-param "
                    "LumParam  Parameters to be passed LUM file."),
                 false);
            return EXIT_FAILURE;
        }
        CLum lum;
        HResult result = lum.Start(*lumFile, {}, *params);
        if (!hr::Failed(result))
            result = lum.Stop();
        if (!hr::Failed(result))
            return EXIT_SUCCESS;
        Tell(tr("Error: %1").arg(QString::fromStdString(lum.ErrorInfo())), true);
        return EXIT_FAILURE;
    }

private:
    void Tell(const QString& text, bool error) const {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        if (!m_withBoxes)
            return;
        if (error)
            return ShowError(nullptr, text, kCaption);
        // The usage text stands in a plain box of the runner's own.
        QMessageBox box(QMessageBox::NoIcon, kCaption, text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    static constexpr const char* kCaption = "lumscript";

    bool m_withBoxes;
};

} // namespace

int main(int argc, char* argv[]) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    std::unique_ptr<QCoreApplication> application;
    if (CheckDisplay(argc, argv) == DisplayCheck::Reached)
        application = std::make_unique<QApplication>(argc, argv);
    else {
        // Report templates draw charts, which need fonts even where nothing is shown.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(kVendorName);
    InstallLanguage(PreferredLanguage());
    // Without a display there is nobody to see a box, and the runner must not fail for want of one.
    return CReportRunner(QGuiApplication::platformName() != "offscreen").Run(words);
}
