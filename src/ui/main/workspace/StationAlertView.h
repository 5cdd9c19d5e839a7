#pragma once

#include "ui/main/workspace/TreeImpl.h"

/// The tree of notifications, each with the services that use it, and of the services that have none.
class CStationAlertView : public CTreeImpl {
    Q_DECLARE_TR_FUNCTIONS(CStationAlertView)

public:
    explicit CStationAlertView(const TTreeContext& context);

protected:
    void FillMenu(QMenu& menu, CTreeNode* node) override;
    std::optional<Command> NewCommand(const CTreeNode* node) const override;
    QString DeleteQuestion(const CTreeNode& node) const override;
    THelpTopic TopicOf(const CTreeNode* node) const override;

private:
    std::shared_ptr<CTreeNode> AddFolder(NodeType type, const QString& text);
    void AddNewItems(QMenu& menu);
    void OnNodePlaced(const TViewHint& hint);
    void OnNodeRemoving(const CTreeNode* node);
    void PlaceService(CServiceNode& service, const CTreeNode* leaving = nullptr);
    /// Takes away a server group of the second folder that has no service left.
    void RemoveIfEmpty(const CTreeNode* parent);

    std::shared_ptr<CTreeNode> m_notifications;
    std::shared_ptr<CTreeNode> m_unnotified;
};
