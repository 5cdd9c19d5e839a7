#include "ui/main/frame/MainToolBar.h"

#include "platform/Profile.h"
#include "ui/main/commands/Commands.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

constexpr const char* kHiddenButtons = "hidden buttons";
constexpr QSize kButtonSize(24, 24);

} // namespace

CMainToolBar::CMainToolBar(const CCommands& commands)
    : QToolBar(tr("&Toolbars")), m_hidden(CProfile().value(kHiddenButtons).toStringList()) {
    using enum Command;
    setObjectName("toolBar");
    setIconSize(kButtonSize);
    commands.AddSections(*this, {{StartMonitoring, StopMonitoring},
                                 {TabBar},
                                 {ReportWizard, ReportScheduling, HtmlViews, NotificationSettings, DeleteLog, Updater},
                                 {HelpTopics}});
    m_all = actions();
    Refill();
}

void CMainToolBar::Refill() {
    clear();
    for (QAction* action : std::as_const(m_all)) {
        if (action->isSeparator() || !m_hidden.contains(action->objectName()))
            addAction(action);
    }
}

void CMainToolBar::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QAction* button : std::as_const(m_all)) {
        QAction* choice = menu->addAction(button->iconText(), this, [this, name = button->objectName()] {
            if (!m_hidden.removeOne(name))
                m_hidden.append(name);
            CProfile().setValue(kHiddenButtons, m_hidden);
            Refill();
        });
        choice->setSeparator(button->isSeparator());
        choice->setCheckable(true);
        choice->setChecked(!m_hidden.contains(button->objectName()));
    }
    menu->popup(event->globalPos());
}
