#include "core/model/DeviceNode.h"

#include "core/model/ServiceNode.h"

CDeviceNode::CDeviceNode(int id, const TDeviceRow& row, CServerGroupNode& group) : CTreeNode(kType, {}), m_id(id) {
    Assign(row, group);
}

const CPollResult* CDeviceNode::LatestResult() const {
    return m_polledLast ? &m_polledLast->LastResult() : nullptr;
}

void CDeviceNode::Assign(const TDeviceRow& row, CServerGroupNode& group) {
    SetName(row.name);
    m_address = row.address;
    m_description = row.description;
    m_iconType = row.iconType;
    m_group = SharedNode(group);
}
