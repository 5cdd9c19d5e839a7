#pragma once

#include "ui/common/ImageListStore.h"

#include <QAbstractItemModel>
#include <QCollator>

#include <memory>
#include <unordered_map>
#include <vector>

/// Nodes under one root item, each level in the order of its texts. A node has one item at most, and its owner
/// removes that before the node goes.
class CNodeTreeModel : public QAbstractItemModel {
public:
    /// The root's node may be null.
    CNodeTreeModel(CTreeNode* root, const QString& text);

    QModelIndex RootIndex() const { return IndexOf(m_root); }

    /// Invalid for a node without an item.
    QModelIndex IndexOf(const CTreeNode* node) const;
    CTreeNode* NodeAt(const QModelIndex& index) const;
    bool Contains(const CTreeNode* node) const { return m_items.contains(node); }

    /// Null for the root.
    CTreeNode* ParentOf(const CTreeNode* node) const;

    /// The node and all below it, as they are shown from top to bottom.
    std::vector<CTreeNode*> Subtree(const CTreeNode* node) const;

    /// Inserts the node's item, or renews it and moves it, with all below it, to where it now belongs. Nothing
    /// happens when the parent has no item.
    void Place(CTreeNode* node, const CTreeNode* parent, const QString& text);
    void Remove(const CTreeNode* node);

    /// Those above the item, but for the root, then show the worst mark among their children.
    void SetOverlay(const CTreeNode* node, Overlay overlay);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct TItem {
        CTreeNode* node = nullptr;
        TItem* parent = nullptr;
        std::vector<TItem*> children;
        QString text;
        Overlay overlay = Overlay::None;
    };

    TItem* Find(const CTreeNode* node) const;
    QModelIndex IndexOf(const TItem* item) const;
    int SortedRow(const TItem& parent, const QString& text) const;
    void Move(TItem& item, TItem& parent, const QString& text);
    void ShowOverlay(TItem& item, Overlay overlay);
    void RecomputeOverlay(TItem& item);

    std::unordered_map<const CTreeNode*, std::unique_ptr<TItem>> m_items;
    TItem* m_root;
    QCollator m_collator;
};
