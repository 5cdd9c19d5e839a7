#pragma once

#include "core/model/TreeNode.h"

#include <vector>

class CDeviceNode;

/// A group of servers. It is stored only as their group name, so an empty one is gone at the next start.
class CServerGroupNode : public CTreeNode {
public:
    static constexpr NodeType kType = NodeType::ServerGroup;

    explicit CServerGroupNode(std::string name) : CTreeNode(kType, std::move(name)) {}

    /// In the order in which they joined.
    const std::vector<CDeviceNode*>& Devices() const { return m_devices; }
    CDeviceNode* FindDevice(std::string_view address) const;

private:
    friend class CStationDoc;

    std::vector<CDeviceNode*> m_devices;
};
