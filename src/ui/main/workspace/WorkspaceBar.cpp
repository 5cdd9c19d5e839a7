#include "ui/main/workspace/WorkspaceBar.h"

#include "ui/main/status/StatusLine.h"
#include "widgets/Pictures.h"

#include <QAction>

CWorkspaceBar::CWorkspaceBar(const TTreeContext& context, const CConsoleStatusData& status)
    : QDockWidget(tr("Workspace")), m_context(context), m_serverTree(context, status), m_alertTree(context) {
    setObjectName("workspace");
    toggleViewAction()->setText(tr("&Workspace"));
    toggleViewAction()->setShortcut(QKeySequence("Ctrl+W"));

    m_pages.setTabPosition(QTabWidget::South);
    AddPage(m_serverTree, "tree/root", tr("Network"));
    AddPage(m_alertTree, "tree/notification-group", tr("Notifications"));
    setWidget(&m_pages);
    connect(&m_pages, &QTabWidget::currentChanged, this, [this] {
        m_context.commands.UpdateActions();
        if (ActiveTree().selectionModel()->hasSelection())
            ReportSelection();
    });
}

CWorkspaceBar::~CWorkspaceBar() {
    // The pages change while the trees are destroyed.
    m_pages.disconnect(this);
}

void CWorkspaceBar::AddPage(CTreeImpl& tree, const QString& picture, const QString& title) {
    m_pages.addTab(&tree, Picture(picture), title);
    connect(&tree, &CTreeImpl::SelectionMoved, this, [this] { m_context.commands.UpdateActions(); });
    connect(&tree, &CTreeImpl::SelectionSettled, this, [this, &tree] {
        if (&tree == &ActiveTree())
            ReportSelection();
    });
}

void CWorkspaceBar::HandleCommands() {
    m_context.commands.Handle(Command::Find, [this] { Find(); });
    m_context.commands.Handle(Command::Delete, [this] { ActiveTree().DeleteSelected(); });
    m_context.commands.Handle(Command::Expand, [this] { ActiveTree().ExpandSelected(); });
    m_context.commands.Handle(Command::Collapse, [this] { ActiveTree().CollapseSelected(); });
}

CTreeImpl& CWorkspaceBar::ActiveTree() {
    if (IsServerTreeActive())
        return m_serverTree;
    return m_alertTree;
}

void CWorkspaceBar::FindInNetwork(const CTreeNode* node) {
    show();
    m_pages.setCurrentWidget(&m_serverTree);
    m_serverTree.ApplyItemFlags(node, kSelectItem | kFocusTree);
}

void CWorkspaceBar::ReportSelection() {
    m_context.statusLine.StartCountdown();
    emit SelectionChanged(SelectedNode());
    if (IsServerTreeActive())
        emit NetworkSelectionChanged(SelectedNode());
}

void CWorkspaceBar::Find() {
    const std::set network = {NodeType::ServerGroup, NodeType::Device, NodeType::Service};
    CFindDialog dialog(ActiveTree(), IsServerTreeActive() ? network : std::set{NodeType::NotificationGroup},
                       m_findChoices);
    dialog.exec();
    if (dialog.HasFound())
        ActiveTree().setFocus();
}
