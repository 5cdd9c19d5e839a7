#include "widgets/HelpWindow.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Language.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>

#include <algorithm>

namespace {

const QString kContentsPage = "index.htm";
constexpr int kFileNameRole = Qt::UserRole;

QString TitleOf(const QString& path) {
    static const QRegularExpression title("<title>(.*)</title>");
    QFile file(path);
    return file.open(QFile::ReadOnly) ? title.match(QString::fromUtf8(file.read(512))).captured(1) : QString();
}

} // namespace

CHelpWindow::CHelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_folder(ToQString(ProgramFolder() / (IsKorean() ? "VelmarKr" : "VelmarEn"))),
      m_pages(new QListWidget),
      m_browser(new QTextBrowser) {
    setObjectName("helpWindow");
    setWindowTitle(tr("Quorvane Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(940, 640);

    m_browser->document()->setDocumentMargin(16);
    m_browser->document()->setDefaultStyleSheet("h2 { margin-top: 18px } table { border-collapse: collapse } "
                                                "th, td { border: 1px solid #b6bfcb; padding: 4px; text-align: left }");
    ListPages();
    connect(m_pages, &QListWidget::currentItemChanged, this,
            [this](const QListWidgetItem* item) { Open({item ? item->data(kFileNameRole).toString() : QString()}); });
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { MarkPage(url.fileName()); });

    auto* splitter = new QSplitter;
    splitter->addWidget(m_pages);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 690});
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MakeToolBar());
    layout->addWidget(splitter);
}

void CHelpWindow::PlaceOver(const QWidget* anchor) {
    const QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The desktop frames this window as it framed the anchor.
    const QSize frame = anchor ? anchor->frameGeometry().size() - anchor->geometry().size() : QSize();
    resize(size().boundedTo(room.size() - frame));
    QRect placed({}, size() + frame);
    placed.moveCenter(anchor ? anchor->frameGeometry().center() : room.center());
    placed.moveTo(std::clamp(placed.left(), room.left(), room.right() + 1 - placed.width()),
                  std::clamp(placed.top(), room.top(), room.bottom() + 1 - placed.height()));
    move(placed.topLeft());
}

void CHelpWindow::Open(const THelpTopic& topic) {
    const QString page = topic.path.section('#', 0, 0);
    const bool exists = m_folder.entryList(QDir::Files).contains(page);
    QUrl url = QUrl::fromLocalFile(m_folder.filePath(exists ? page : kContentsPage));
    if (exists && topic.path.contains('#'))
        url.setFragment(topic.path.section('#', 1));
    m_browser->setSource(url);
}

QWidget* CHelpWindow::MakeToolBar() {
    auto* bar = new QToolBar;
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize({16, 16});
    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), QKeySequence::Back,
                                   m_browser, &QTextBrowser::backward);
    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"),
                                      QKeySequence::Forward, m_browser, &QTextBrowser::forward);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    addAction(QString(), Qt::Key_Escape, this, &QWidget::close);
    return bar;
}

void CHelpWindow::ListPages() {
    const auto makeItem = [this](const QString& fileName) {
        auto* item = new QListWidgetItem(TitleOf(m_folder.filePath(fileName)));
        item->setData(kFileNameRole, fileName);
        return item;
    };
    for (const QString& fileName : m_folder.entryList({"*.htm"})) {
        if (fileName != kContentsPage)
            m_pages->addItem(makeItem(fileName));
    }
    m_pages->sortItems();
    m_pages->insertItem(0, makeItem(kContentsPage));
}

void CHelpWindow::MarkPage(const QString& fileName) {
    const QSignalBlocker quiet(m_pages);
    for (int row = 0; row < m_pages->count(); ++row) {
        if (m_pages->item(row)->data(kFileNameRole) == fileName)
            m_pages->setCurrentRow(row);
    }
}
