#pragma once

#include "ui/main/workspace/TreeImpl.h"

class CConsoleStatusData;

struct TFoundServer {
    std::string address;
    std::vector<std::string> typeNames; ///< of the services that it offers
};

/// What the new-server wizard has found.
struct TFoundServers {
    std::string name; ///< for several servers, the start of their names
    std::string description;
    std::vector<TFoundServer> servers;
};

/// The tree of server groups, servers and services, with the marks of their states.
class CStationServerView : public CTreeImpl {
    Q_DECLARE_TR_FUNCTIONS(CStationServerView)

public:
    CStationServerView(const TTreeContext& context, const CConsoleStatusData& status);

    /// A server that the group has already gets only the types of service that it lacks.
    void InsertFoundServers(CServerGroupNode& group, const TFoundServers& found);

    /// Adds every one, whatever the server has already.
    void InsertFoundServices(CDeviceNode& server, const std::vector<std::string>& typeNames);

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
