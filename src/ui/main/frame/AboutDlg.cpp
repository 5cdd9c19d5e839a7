#include "ui/main/frame/AboutDlg.h"

#include "platform/Profile.h"
#include "widgets/Pictures.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

CAboutDlg::CAboutDlg(uint32_t buildNumber, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Quorvane Network Monitor"));

    constexpr int kPictureSize = 64;
    auto* picture = new QLabel;
    picture->setPixmap(Picture("quorvane").pixmap(kPictureSize));
    auto* title = new QLabel(kStationProfile);
    QFont bold = font();
    bold.setBold(true);
    title->setFont(bold);
    auto* build = new QLabel(tr("Build Number :") + ' ' + QString::number(buildNumber));
    build->setObjectName("build");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(16);
    grid->addWidget(picture, 0, 0, 2, 1);
    grid->addWidget(title, 0, 1, Qt::AlignBottom);
    grid->addWidget(build, 1, 1, Qt::AlignTop);
    grid->addWidget(buttons, 2, 0, 1, 2);
}
