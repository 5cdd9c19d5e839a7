#pragma once

#include <atomic>
#include <memory>
#include <string>

enum class NodeType {
    ServerGroup = 1,
    Device = 2,
    Service = 3,
    NotificationGroup = 7,

    // The notification tree makes these for itself.
    NotificationRoot = 5,
    NotificationsFolder = 6,
    NoNotificationFolder = 8,
};

/// A node of the model. The document owns and changes it, on the user-interface thread, and only what says so
/// may be called from another. Whoever needs it for longer than a call keeps its id or a weak pointer.
class CTreeNode : public std::enable_shared_from_this<CTreeNode> {
public:
    CTreeNode(NodeType type, std::string name) : m_type(type), m_name(std::move(name)) {}
    virtual ~CTreeNode() = default;

    NodeType Type() const { return m_type; }

    /// For a service, the type name of its probe.
    const std::string& Name() const { return m_name; }

    /// False once the node has been deleted. Callable from any thread.
    bool IsAlive() const { return m_alive; }

protected:
    friend class CStationDoc;

    void SetName(std::string name) { m_name = std::move(name); }
    virtual void Detach() { m_alive = false; }

private:
    NodeType m_type;
    std::string m_name;
    std::atomic<bool> m_alive = true;
};

/// The node as that kind of node; null for another kind, and for null.
template <class Node>
Node* NodeCast(CTreeNode* node) {
    return node && node->Type() == Node::kType ? static_cast<Node*>(node) : nullptr;
}

template <class Node>
const Node* NodeCast(const CTreeNode* node) {
    return node && node->Type() == Node::kType ? static_cast<const Node*>(node) : nullptr;
}

/// One more owner of the node, or the source of a weak pointer to it.
template <class Node>
std::shared_ptr<Node> SharedNode(Node& node) {
    return std::static_pointer_cast<Node>(node.shared_from_this());
}
