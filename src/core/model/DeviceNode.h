#pragma once

#include "core/model/PollResult.h"
#include "core/model/ServerGroupNode.h"
#include "core/settings/ConfigDatabase.h"

class CServiceNode;

/// A monitored server.
class CDeviceNode : public CTreeNode {
public:
    static constexpr NodeType kType = NodeType::Device;

    CDeviceNode(int id, const TDeviceRow& row, CServerGroupNode& group);

    int Id() const { return m_id; }
    const std::string& Address() const { return m_address; }
    const std::string& Description() const { return m_description; }
    int IconType() const { return m_iconType; }
    const std::string& NameOrAddress() const { return Name().empty() ? m_address : Name(); }

    CServerGroupNode& Group() const { return *m_group; }
    const std::string& GroupName() const { return m_group->Name(); }

    /// In the order in which they were added.
    const std::vector<CServiceNode*>& Services() const { return m_services; }

    /// That of the service which was polled last; null before the first.
    const CPollResult* LatestResult() const;

    /// A copy to change and hand to CStationDoc::UpdateDevice.
    TDeviceRow Row() const { return {GroupName(), Name(), m_address, m_description, m_iconType}; }

private:
    friend class CStationDoc;

    void Assign(const TDeviceRow& row, CServerGroupNode& group);

    int m_id;
    int m_iconType = 0;
    std::string m_address;
    std::string m_description;
    std::shared_ptr<CServerGroupNode> m_group;
    std::vector<CServiceNode*> m_services;
    const CServiceNode* m_polledLast = nullptr;
};
