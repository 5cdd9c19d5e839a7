#include "ui/main/frame/WindowArea.h"

#include "ui/main/commands/ServiceCommands.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QTabBar>

namespace {

QMdiSubWindow* WindowOf(const QWidget* view) {
    return qobject_cast<QMdiSubWindow*>(view->parentWidget());
}

} // namespace

CWindowArea::CWindowArea(QWidget* parent) : QMdiArea(parent) {
    setObjectName("windowArea");
    setDocumentMode(true);
    setTabsClosable(true);
    setBackground(palette().mid());
}

void CWindowArea::AddWindow(QWidget* view) {
    const bool fills = HasTabs() || !currentSubWindow() || currentSubWindow()->isMaximized();
    QMdiSubWindow* window = addSubWindow(view);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowIcon(view->windowIcon());
    // A child window closes by Ctrl+F4 alone: Ctrl+W, which the window menu also offers, shows or hides the
    // workspace wherever the focus is.
    if (QMenu* menu = window->systemMenu()) {
        for (QAction* action : menu->actions()) {
            if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
        }
    }
    window->resize(viewport()->size() * 3 / 4);
    if (fills)
        window->showMaximized();
    else
        window->show();
    setActiveSubWindow(window);
    NameTabs();
}

bool CWindowArea::eventFilter(QObject* object, QEvent* event) {
    const bool handled = QMdiArea::eventFilter(object, event);
    if (event->type() == QEvent::WindowTitleChange)
        NameTabs();
    return handled;
}

void CWindowArea::NameTabs() {
    auto* tabs = HasTabs() ? findChild<QTabBar*>({}, Qt::FindDirectChildrenOnly) : nullptr;
    if (!tabs)
        return;
    // The tabs stand in the order in which the windows were made.
    const QList<QMdiSubWindow*> windows = subWindowList(CreationOrder);
    for (int index = 0; index < tabs->count() && index < windows.size(); ++index)
        tabs->setTabText(index, WithoutMnemonic(windows[index]->windowTitle()));
}

void CWindowArea::Activate(QWidget* view) {
    QMdiSubWindow* window = WindowOf(view);
    if (window->isMinimized())
        window->showNormal();
    setActiveSubWindow(window);
}

void CWindowArea::Close(QWidget* view) {
    WindowOf(view)->close();
}

QWidget* CWindowArea::ActiveView() const {
    return currentSubWindow() ? currentSubWindow()->widget() : nullptr;
}

void CWindowArea::DestroyViews() {
    qDeleteAll(findChildren<QMdiSubWindow*>());
}

void CWindowArea::ShowTabs(bool shown) {
    if (shown == HasTabs())
        return;

    QMdiSubWindow* active = currentSubWindow();
    if (shown) {
        m_wasMaximized = !active || active->isMaximized();
        setViewMode(TabbedView);
        auto* tabs = findChild<QTabBar*>({}, Qt::FindDirectChildrenOnly);
        tabs->setExpanding(false);
        tabs->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tabs, &QWidget::customContextMenuRequested, this, [this, tabs](QPoint place) {
            ShowTabMenu(subWindowList().value(tabs->tabAt(place)), tabs->mapToGlobal(place));
        });
        NameTabs();
    } else {
        setViewMode(SubWindowView);
        if (active && m_wasMaximized)
            active->showMaximized();
    }
    emit TabsSwitched(shown);
}

void CWindowArea::ShowTabMenu(QMdiSubWindow* window, QPoint place) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (window) {
        menu->setDefaultAction(
            menu->addAction(tr("&Activate View"), window, [=, this] { setActiveSubWindow(window); }));
        menu->addAction(tr("Close Document"), window, &QWidget::close);
        menu->addSeparator();
    }

    const std::pair<QString, QTabWidget::TabPosition> edges[] = {
        {tr("Align Top"), QTabWidget::North},
        {tr("Align Bottom"), QTabWidget::South},
        {tr("Align Left"), QTabWidget::West},
        {tr("Align Right"), QTabWidget::East},
    };
    auto* choice = new QActionGroup(menu);
    for (const auto& edge : edges) {
        QAction* action =
            choice->addAction(menu->addAction(edge.first, this, [=, this] { setTabPosition(edge.second); }));
        action->setCheckable(true);
        action->setChecked(edge.second == tabPosition());
    }
    menu->addSeparator();
    menu->addAction(tr("&Hide Tabs"), this, [this] { ShowTabs(false); });
    menu->popup(place);
}
