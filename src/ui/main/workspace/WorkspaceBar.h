#pragma once

#include "ui/main/workspace/FindDialog.h"
#include "ui/main/workspace/StationAlertView.h"
#include "ui/main/workspace/StationServerView.h"

#include <QDockWidget>
#include <QTabWidget>

/// The dock with the two trees. The selection of the station is that of the tree on show.
class CWorkspaceBar : public QDockWidget {
    Q_OBJECT

public:
    CWorkspaceBar(const TTreeContext& context, const CConsoleStatusData& status);
    ~CWorkspaceBar() override;

    CStationServerView& ServerTree() { return m_serverTree; }
    CStationAlertView& AlertTree() { return m_alertTree; }
    CTreeImpl& ActiveTree();
    bool IsServerTreeActive() const { return m_pages.currentWidget() != &m_alertTree; }

    /// Null for the root of the network, and when nothing is selected.
    CTreeNode* SelectedNode() { return ActiveTree().SelectedNode(); }

    /// Brings the server tree to the front, and selects the node there.
    void FindInNetwork(const CTreeNode* node);

    /// Makes the followers of the selection read it again, as after a change of the selected node.
    void ReportSelection();

    /// Connects the commands that the trees carry out themselves.
    void HandleCommands();

signals:
    /// The selection of either tree has come to rest.
    void SelectionChanged(CTreeNode* node);

    /// Follows SelectionChanged when that was in the server tree.
    void NetworkSelectionChanged(CTreeNode* node);

private:
    void AddPage(CTreeImpl& tree, const QString& picture, const QString& title);
    void Find();

    TTreeContext m_context;
    QTabWidget m_pages;
    CStationServerView m_serverTree;
    CStationAlertView m_alertTree;
    TFindChoices m_findChoices;
};
