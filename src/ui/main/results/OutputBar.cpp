#include "ui/main/results/OutputBar.h"

#include "base/Text.h"
#include "ui/main/commands/ServiceCommands.h"
#include "ui/main/results/OutputLogView.h"
#include "ui/main/workspace/WorkspaceBar.h"

#include <QAction>

namespace {

std::string TitleOf(const CTreeNode& node) {
    if (const auto* service = NodeCast<CServiceNode>(&node))
        return service->Device().NameOrAddress() + '/' + service->GetDisplayName();
    const auto* server = NodeCast<CDeviceNode>(&node);
    return server ? server->NameOrAddress() : node.Name();
}

} // namespace

COutputBar::COutputBar(CStationDoc& doc, CCommands& commands, CWorkspaceBar& workspace)
    : QDockWidget(tr("Monitoring results")), m_results(doc) {
    setObjectName("results");
    toggleViewAction()->setText(tr("Monitoring &results"));
    toggleViewAction()->setShortcut(QKeySequence("Ctrl+R"));

    m_pages.setTabPosition(QTabWidget::South);
    for (const QString& title : {tr("All"), tr("Errors"), tr("All Selected "), tr("Errors Selected")})
        m_pages.addTab(new COutputLogView(m_results.Model(m_pages.count()), doc, commands, workspace), title);
    setWidget(&m_pages);
    connect(&workspace, &CWorkspaceBar::NetworkSelectionChanged, this, &COutputBar::FollowSelection);
    // A service's title holds its server's name too, so any change may rename the pages.
    connect(&doc, &CStationDoc::NodeChanged, this, &COutputBar::ShowTitles);
}

void COutputBar::FollowSelection(CTreeNode* node) {
    if (!node)
        return;
    m_results.SetNode(node);
    ShowTitles();
}

void COutputBar::ShowTitles() {
    const std::shared_ptr<CTreeNode> node = m_results.Selected();
    if (!node || !node->IsAlive())
        return;
    const QString title = WithoutMnemonic(ToQString(TitleOf(*node))) + ':';
    m_pages.setTabText(COutputLogDoc::kSelectedAll, title + tr("All"));
    m_pages.setTabText(COutputLogDoc::kSelectedErrors, title + tr("Errors"));
}
