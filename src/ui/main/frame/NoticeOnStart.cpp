#include "ui/main/frame/NoticeOnStart.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "widgets/Pictures.h"

#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kPictureSize = 48;

/// Skips comments, which begin with a blank or ";", and goes round at the end of the file.
QString ReadNextLine(QFile& file) {
    for (int pass = 0; pass < 2; ++pass) {
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            if (!line.isEmpty() && !QByteArray(" \t\n;").contains(line.front()))
                return QString::fromUtf8(line).trimmed();
        }
        file.seek(0);
    }
    return {};
}

QString NextNotice(const std::filesystem::path& path) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};

    CProfile profile("Tip");
    const QString stamp = file.fileTime(QFile::FileModificationTime).toString(Qt::TextDate);
    if (profile.value("TimeStamp") == stamp)
        file.seek(profile.value("FilePos").toLongLong());
    QString line = ReadNextLine(file);
    profile.setValue("TimeStamp", stamp);
    profile.setValue("FilePos", file.pos());
    return line;
}

} // namespace

CNoticeOnStart::CNoticeOnStart(const QString& heading, const std::filesystem::path& file, QWidget* parent)
    : QDialog(parent) {
    setObjectName("noticeOnStart");
    setWindowTitle(kStationProfile);

    auto* picture = new QLabel;
    picture->setPixmap(Picture("tip").pixmap(kPictureSize));
    auto* title = new QLabel(heading);
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    title->setFont(large);
    auto* text = new QLabel(NextNotice(file));
    text->setObjectName("notice");
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setWordWrap(true);
    text->setMinimumWidth(fontMetrics().averageCharWidth() * 55);

    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(18, 18, 18, 18);
    grid->setSpacing(12);
    grid->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(title, 0, 1);
    grid->addWidget(text, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);

    auto* close = new QPushButton(tr("&Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void CNoticeOnStart::TellOfDataFolder(const std::filesystem::path& dataFolder, QWidget* parent) {
    const auto file = dataFolder / "userfolder.txt";
    const QString text =
        Fill(tr("User folder was created. Quorvane stores log files in this folder.  Look in folder \"%1\"."),
             dataFolder.string());
    try {
        WriteFileAtomically(file, text.toStdString());
    } catch (const CSystemError&) {
        return; // a folder that cannot be written is reported by those who need it
    }
    CNoticeOnStart(tr("User folder"), file, parent).exec();
}
