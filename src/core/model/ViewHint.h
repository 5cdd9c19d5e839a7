#pragma once

class CServerGroupNode;
class CTreeNode;

/// What the trees are asked to do with the item of a node that was added, changed or moved.
enum ViewAction : int {
    kExpandItem = 0x2,
    kCollapseItem = 0x4,
    kSelectItem = 0x8,
    kFocusTree = 0x10,
    kSortSiblings = 0x20,
    kSortChildren = 0x40,
    kEnsureVisible = 0x80,
    kRepaintWithoutItem = 0x100,
    kReportSelection = 0x200,
};

/// Valid during the signal that carries it.
struct TViewHint {
    CTreeNode* node = nullptr;
    int actions = 0;                           ///< ViewAction bits
    CServerGroupNode* previousGroup = nullptr; ///< of a server that has moved
};
