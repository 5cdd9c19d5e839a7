#pragma once

#include "core/model/StationDoc.h"
#include "ui/main/commands/Commands.h"
#include "ui/main/workspace/NodeTreeModel.h"
#include "widgets/HelpLauncher.h"

#include <QTimer>
#include <QTreeView>

#include <set>

class CServiceCommands;
class CStatusLine;

/// What the trees work with.
struct TTreeContext {
    CStationDoc& doc;
    CCommands& commands;
    CServiceCommands& services;
    CStatusLine& statusLine;
};

struct TTreeSearch {
    QString text;
    std::set<NodeType> types;
    bool caseSensitive = false;
    bool downwards = true;
};

/// What the two trees of the workspace share: selection, keys, search and the common part of their menus.
class CTreeImpl : public QTreeView {
    Q_OBJECT

public:
    const CNodeTreeModel& Model() const { return m_model; }

    /// Null for the root of the network, and when nothing is selected.
    CTreeNode* SelectedNode() const;

    /// Carries out ViewAction bits on the node's item.
    void ApplyItemFlags(const CTreeNode* node, int actions);

    /// For a view that follows the selection and must not be told of its own step.
    void SelectQuietly(const CTreeNode* node);

    /// The next match after or before `start`, without wrapping. With no start the walk begins at the far end.
    CTreeNode* FindText(const CTreeNode* start, const TTreeSearch& search) const;

    void ExpandSelected();
    void CollapseSelected();

    /// Asks first.
    void DeleteSelected();

signals:
    /// At once, with every change.
    void SelectionMoved();

    /// When the selection has come to rest: after the key is released, or the model has finished changing.
    void SelectionSettled();

protected:
    /// The root's node may be null.
    CTreeImpl(const TTreeContext& context, std::shared_ptr<CTreeNode> root);

    virtual void FillMenu(QMenu& menu, CTreeNode* node) = 0;

    /// What the Insert key does.
    virtual std::optional<Command> NewCommand(const CTreeNode* node) const = 0;

    /// Empty for a node that this tree does not delete.
    virtual QString DeleteQuestion(const CTreeNode& node) const = 0;

    /// For any node but a service.
    virtual THelpTopic TopicOf(const CTreeNode* node) const = 0;

    /// For every service at and below the node in this tree.
    void AddServiceMenus(QMenu& menu, const CTreeNode* node);

    QString Caption(const CDeviceNode& server) const;
    QString Caption(const CServiceNode& service) const;

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    TTreeContext m_context;
    std::shared_ptr<CTreeNode> m_root;
    CNodeTreeModel m_model;

private:
    QModelIndex SelectedOrRoot() const;
    void ReportSelection();
    void EndKeyMove();

    QTimer m_settling;
    bool m_movingByKey = false;
    bool m_reportPending = false;
};
