#pragma once

#include "core/model/NotifyGroupConfig.h"
#include "core/model/TreeNode.h"
#include "core/settings/ConfigDatabase.h"

/// A notification group.
class CNotificationNode : public CTreeNode {
public:
    static constexpr NodeType kType = NodeType::NotificationGroup;

    CNotificationNode(int id, const TNotificationRow& row)
        : CTreeNode(kType, row.name), m_id(id), m_config(row.config) {}

    int Id() const { return m_id; }
    const CNotifyGroupConfig& Config() const { return m_config; }

private:
    friend class CStationDoc;

    int m_id;
    CNotifyGroupConfig m_config;
};
