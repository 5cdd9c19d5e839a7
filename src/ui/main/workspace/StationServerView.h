#pragma once

#include "ui/main/workspace/TreeImpl.h"

class CConsoleStatusData;

/// The tree of server groups, servers and services, with the marks of their states.
class CStationServerView : public CTreeImpl {
    Q_DECLARE_TR_FUNCTIONS(CStationServerView)

public:
    CStationServerView(const TTreeContext& context, const CConsoleStatusData& status);

    /// Remembers the selection for the next start.
    void SaveRecentNode() const;

protected:
    void FillMenu(QMenu& menu, CTreeNode* node) override;
    std::optional<Command> NewCommand(const CTreeNode* node) const override;
    QString DeleteQuestion(const CTreeNode& node) const override;
    THelpTopic TopicOf(const CTreeNode* node) const override;

private:
    void Place(CTreeNode* node);
    void OnNodePlaced(const TViewHint& hint);
    void OnDeviceMoved(const TViewHint& hint);
    void ShowState(const CServiceNode* service);
    void RestoreRecentNode();

    const CConsoleStatusData& m_status;
};
